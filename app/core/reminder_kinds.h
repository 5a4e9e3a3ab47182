#pragma once
// The kinds of reminder entries as one table: the keys LUMIKAP.INI keeps each kind's entries
// under and the fields it has there, the option that switches the kind on and off, the pop-up
// an entry opens, the rule for the days it rings on, and the settings dialog's frame that
// edits it. The settings store reads and writes the entries from this table, the clock's
// checks ring them by it, and the dialog builds its frames and lists from it.
//
// A new kind is a name in `ReminderKind` and its row in `ReminderKinds` (with its pop-up's row
// in core/popups.h); a new rule for its days is a name in `DueRule` and its case in
// reminder_kinds.cpp.

#include "core/kind_table.h"
#include "core/options.h"
#include "core/popups.h"
#include "core/ports/clock.h"
#include "core/reminder_entry.h"

#include <array>
#include <cstddef>
#include <optional>

namespace lumika {

enum class ReminderKind { Breaks, Weekly, Annual };

// The parts of an entry (core/reminder_entry.h) a kind may keep.
enum class EntryPart { On, Date, Time, Message, Weekday };

struct PartRow {
    EntryPart part;
    int width;       // characters the file's field keeps: a longer value is read cut to this
    int typingLimit; // characters the dialog's input takes while typing; 0: a choice, not typed
};

// clang-format off
inline constexpr auto EntryParts = std::to_array<PartRow>({
    {EntryPart::On, 1, 0},
    {EntryPart::Date, 10, 10},
    {EntryPart::Time, 5, 5},
    // Counted in characters, so that 20 full-width ones fit. The input takes far more than
    // the 20 a message may have, so that a longer text is told about at "OK" instead of being
    // cut silently while it is typed or pasted.
    {EntryPart::Message, 22, 200},
    {EntryPart::Weekday, 1, 0},
});
// clang-format on

static_assert(EachRowAtItsPlace<&PartRow::part>(EntryParts));

constexpr const PartRow& RowOf(EntryPart p) {
    return EntryParts[IndexOf(p)];
}

// Bytes a part's field is read with: room for its width in full-width (two-byte) characters.
constexpr std::size_t PartBuffer(EntryPart p) {
    return static_cast<std::size_t>(RowOf(p).width) * 2 + 1;
}

enum class DueRule {
    Daily,     // every day at its time
    OnWeekday, // on its weekday (or every day); on another day its window passes unopened
    OnDate,    // on its date alone; on another day it is not looked at
};

// One input of a dialog frame: the control showing a part of the entry being edited.
struct FrameInput {
    EntryPart part;
    const char* name;
    int left, width; // twips
};

// The dialog's frame of a kind: an ON box with the OK button below it, captions, the inputs
// in a row and the list of the entries below. Places in twips inside the dialog and the frame.
struct ReminderFrame {
    const char* title;
    int left, top, width;
    const char* onName;
    int onLeft;
    const char* heading;
    int headingLeft;
    const char* okName;
    FixedList<FrameInput, 4> inputs; // as they stand; the list lines show the parts in this order
    const char* listName;
    int listLeft, listWidth;
    // What stands between the parts of a list line as the dialog opens and after a frame's OK.
    FixedList<const char*, 3> atOpen, afterOk;
};

struct ReminderKindRow {
    ReminderKind kind;
    int table;                       // the N of the keys "TCN(fe)": field f of entry e
    FixedList<EntryPart, 5> fields;  // the parts as the file's fields 1, 2, …
    std::optional<Option> enabledBy; // none: always looked at
    PopupKind popup;                 // what an entry opens
    DueRule due;
    ReminderFrame frame;

    constexpr bool has(EntryPart p) const {
        for (EntryPart f : fields)
            if (f == p)
                return true;
        return false;
    }
};

// clang-format off
inline constexpr auto ReminderKinds = std::to_array<ReminderKindRow>({
    {ReminderKind::Breaks, 1, {EntryPart::On, EntryPart::Time}, Option::BreakReminders,
     PopupKind::Break, DueRule::Daily,
     {"ｺｰﾋｰﾀｲﾑ設定", 2280, 3840, 2295, "CHECK5", 240, "hh:mm", 1200, "Command1",
      {{EntryPart::Time, "Text1", 1200, 840}},
      "List1", 120, 2055, {}, {}}},
    {ReminderKind::Weekly, 2, {EntryPart::On, EntryPart::Time, EntryPart::Message, EntryPart::Weekday},
     Option::WeeklyCalls, PopupKind::WeeklyCall, DueRule::OnWeekday,
     {"呼出設定", 4800, 3840, 5655, "Check6", 240, "曜日   　 hh:mm     ﾒｯｾｰｼﾞ 半角20字以内", 960,
      "Command2",
      {{EntryPart::Weekday, "Combo1", 960, 1020}, {EntryPart::Time, "Text2", 2040, 840},
       {EntryPart::Message, "Text3", 3000, 2415}},
      "List2", 240, 5295, {"　", "　"}, {"  ", " "}}},
    {ReminderKind::Annual, 3, {EntryPart::On, EntryPart::Date, EntryPart::Time, EntryPart::Message},
     std::nullopt, PopupKind::AnnualCall, DueRule::OnDate,
     {"年間呼出", 4200, 1320, 6255, "Check13", 120, "yyyy-mm-dd    hh:mm     ﾒｯｾｰｼﾞ 半角20字以内",
      960, "Command3",
      {{EntryPart::Date, "Text4", 960, 1455}, {EntryPart::Time, "Text8", 2640, 840},
       {EntryPart::Message, "Text7", 3600, 2535}},
      "List3", 120, 6015, {"　", "　"}, {"　", "  "}}},
});
// clang-format on

inline constexpr std::size_t ReminderKindCount = ReminderKinds.size();

static_assert(EachRowAtItsPlace<&ReminderKindRow::kind>(ReminderKinds));

constexpr const ReminderKindRow& RowOf(ReminderKind k) {
    return ReminderKinds[IndexOf(k)];
}

// The kind whose entries a pop-up announces, if any.
const ReminderKindRow* KindAnnouncedBy(PopupKind popup);

// Whether an entry is looked at on `day`: it is on and, for a dated kind, `day` is its date.
bool LookedAtOn(const ReminderKindRow& kind, const ReminderEntry& e, const DateTime& day);

// Whether its window opens on `day`: for a weekly call, the day is its weekday.
bool OpensOn(const ReminderKindRow& kind, const ReminderEntry& e, const DateTime& day);

// A weekly call's weekday against the clock's `weekday`, 1 Sunday … 7 Saturday.
bool WeeklyCallDueOn(std::optional<Weekday> day, int weekday);

// "TC1(215)": table prefix, "(", field digit, entry number, ")".
std::string ReminderKey(int table, int field, int entry);

} // namespace lumika
