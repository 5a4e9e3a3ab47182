#include "core/reminder_kinds.h"

namespace lumika {

const ReminderKindRow* KindAnnouncedBy(PopupKind popup) {
    for (const ReminderKindRow& k : ReminderKinds)
        if (k.popup == popup)
            return &k;
    return nullptr;
}

bool LookedAtOn(const ReminderKindRow& kind, const ReminderEntry& e, const DateTime& day) {
    if (!e.on)
        return false;
    switch (kind.due) {
    case DueRule::OnDate:
        return e.date == EntryDate{day.year, day.month, day.day};
    case DueRule::Daily:
    case DueRule::OnWeekday:
        break;
    }
    return true;
}

bool OpensOn(const ReminderKindRow& kind, const ReminderEntry& e, const DateTime& day) {
    // On another weekday a weekly call does nothing and its flag stays down.
    return kind.due != DueRule::OnWeekday || WeeklyCallDueOn(e.weekday, day.weekday);
}

bool WeeklyCallDueOn(std::optional<Weekday> day, int weekday) {
    if (day == Weekday::EveryDay)
        return true;
    const int monday1 = weekday == 1 ? 7 : weekday - 1;
    return day && static_cast<int>(*day) == monday1;
}

std::string ReminderKey(int table, int field, int entry) {
    return "TC" + std::to_string(table) + "(" + std::to_string(field) + std::to_string(entry) + ")";
}

} // namespace lumika
