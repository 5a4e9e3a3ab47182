#include "settings/popup_kinds.h"

namespace lumika {

std::string PopupMessage(PopupKind kind, const SharedState& s) {
    if (const char* fixed = RowOf(kind).message)
        return fixed;
    const int i = s.CurrentCallIndex;
    if (i < 1 || i > ReminderTable::Entries)
        return "";
    return kind == PopupKind::WeeklyCall ? s.reminders.weekly.at(i, 3)
                                         : s.reminders.annual.at(i, 4);
}

std::string PopupCaption(const std::string& timeText) {
    return "★★★ " + timeText + " ★★★";
}

} // namespace lumika
