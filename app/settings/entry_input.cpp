/*
 * Maps a table's numbered text fields to the inputs of a frame and back, and judges whether typed
 * input may be stored. The positions of date, time and message come from one lookup, fieldsOf,
 * where 0 tells the other functions to leave that input alone. A double-click reads an entry
 * through InputFromEntry. "OK" has to run CheckEntryInput first and go on to StoreEntry only on
 * nullopt, because StoreEntry checks nothing itself.
 */
#include "settings/entry_input.h"

#include "core/text_encoding.h"
#include "settings/time_validation.h"
#include "settings/weekdays.h"

namespace lumika {
namespace {

// Field numbers of the date, time and message in each table; 0 where a table has none.
struct Fields {
    int date, time, message;
};

// Table 1 takes the default branch and has just a time. Field 4 is the weekday code in table 2 but
// the message in table 3, so a field number means nothing without its table.
Fields fieldsOf(int table) {
    switch (table) {
    case 2:
        return {0, 2, 3};
    case 3:
        return {2, 3, 4};
    default:
        return {0, 2, 0};
    }
}

} // namespace

std::optional<std::string> UnsavableCharacterMessage(std::string_view typed) {
    const std::string_view bad = FirstCharacterOutsideCp932(typed);
    if (bad.empty())
        return std::nullopt;
    return "「" + NameForDisplay(bad) + "」は保存できない文字です。\n別の文字にしてください。";
}

bool MessageFits(std::string_view message, int table) {
    const int field = fieldsOf(table).message;
    // Two separate limits: characters first, then bytes, which must stay at least one short of the
    // field's read buffer.
    return CharCount(message) <= MessageMaxChars &&
           Cp932Length(message) < ReminderFieldBuffer(table, field);
}

std::optional<std::string> CheckEntryInput(int table, const EntryInput& input) {
    const Fields f = fieldsOf(table);
    // The date is looked at only where the table has one; a bad time and a bad date give the same
    // text.
    if (!IsValidTime(input.time) || (f.date != 0 && !IsValidDate(input.date)))
        return BadTimeText;
    if (f.message != 0) {
        if (auto unsavable = UnsavableCharacterMessage(input.message))
            return unsavable;
        if (!MessageFits(input.message, table))
            return LongMessageText;
    }
    return std::nullopt;
}

EntryInput InputFromEntry(const ReminderTable& table, int entry) {
    const Fields f = fieldsOf(table.table);
    EntryInput in;
    in.on = table.at(entry, 1) == "1";
    in.time = table.at(entry, f.time);
    if (f.date != 0)
        in.date = table.at(entry, f.date);
    if (f.message != 0)
        in.message = table.at(entry, f.message);
    if (table.table == 2)
        in.weekday = WeekdayName(table.at(entry, 4));
    return in;
}

void StoreEntry(ReminderTable& table, int entry, const EntryInput& input) {
    const Fields f = fieldsOf(table.table);
    table.at(entry, 1).assign(1, input.on ? '1' : '0'); // a char: GCC 12 misreads the literal copy
    table.at(entry, f.time) = input.time;
    if (f.date != 0)
        table.at(entry, f.date) = input.date;
    if (f.message != 0)
        table.at(entry, f.message) = input.message;
    // CheckEntryInput does not look at the weekday, and the combo can be typed into, so the code
    // stored so far goes along with the text.
    if (table.table == 2)
        table.at(entry, 4) = WeekdayCodeFromText(input.weekday, table.at(entry, 4));
}

} // namespace lumika
