/*
 * Turns the texts typed into a reminder frame into entry data and back. CheckEntryInput decides
 * whether the input may be stored, StoreEntry parses it into the entry, and InputFromEntry with
 * PartShown makes the texts for the other direction. StoreEntry tests nothing itself, so
 * CheckEntryInput must have passed the same input first.
 */
#include "settings/entry_input.h"

#include "core/settings_store.h"
#include "core/text_encoding.h"
#include "settings/time_validation.h"
#include "settings/weekdays.h"

namespace lumika {

std::optional<std::string> UnsavableCharacterMessage(std::string_view typed) {
    const std::string_view bad = FirstCharacterOutsideCp932(typed);
    if (bad.empty())
        return std::nullopt;
    return "「" + NameForDisplay(bad) + "」は保存できない文字です。\n別の文字にしてください。";
}

bool MessageFits(std::string_view message) {
    // Both tests are needed: 20 characters pass the first, yet their encoded length may still
    // reach PartBuffer, and a length equal to it is already refused.
    return CharCount(message) <= MessageMaxChars &&
           Cp932Length(message) < PartBuffer(EntryPart::Message);
}

std::optional<std::string> CheckEntryInput(const ReminderKindRow& kind, const EntryInput& input) {
    // The date counts only for kinds that have one; for the others it stays empty and is not
    // looked at.
    if (!IsValidTime(input.time) || (kind.has(EntryPart::Date) && !IsValidDate(input.date)))
        return BadTimeText;
    if (kind.has(EntryPart::Message)) {
        if (auto unsavable = UnsavableCharacterMessage(input.message))
            return unsavable;
        if (!MessageFits(input.message))
            return LongMessageText;
    }
    return std::nullopt;
}

std::string PartShown(EntryPart part, const ReminderEntry& e) {
    switch (part) {
    case EntryPart::On:
        return e.on ? "●" : "○";
    case EntryPart::Weekday:
        return WeekdayName(e.weekday);
    case EntryPart::Date:
    case EntryPart::Time:
    case EntryPart::Message:
        break;
    }
    return PartText(part, e); // as the settings file keeps it
}

EntryInput InputFromEntry(const ReminderKindRow& kind, const ReminderEntry& e) {
    EntryInput in;
    in.on = e.on;
    in.time = PartShown(EntryPart::Time, e);
    if (kind.has(EntryPart::Date))
        in.date = PartShown(EntryPart::Date, e);
    if (kind.has(EntryPart::Message))
        in.message = PartShown(EntryPart::Message, e);
    if (kind.has(EntryPart::Weekday))
        in.weekday = PartShown(EntryPart::Weekday, e);
    return in;
}

void StoreEntry(const ReminderKindRow& kind, ReminderEntry& e, const EntryInput& input) {
    e.on = input.on;
    e.at = ParseTimeOfDay(input.time);
    if (kind.has(EntryPart::Date))
        e.date = ParseEntryDate(input.date);
    if (kind.has(EntryPart::Message))
        e.message = input.message;
    // CheckEntryInput has no test for the weekday, so this text arrives unchecked; the entry's
    // present weekday goes along with it.
    if (kind.has(EntryPart::Weekday))
        e.weekday = WeekdayFromText(input.weekday, e.weekday);
}

} // namespace lumika
