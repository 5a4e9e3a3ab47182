/*
 * Chooses a pop-up's message, the fixed text of its row or else that of the current call's entry,
 * and frames the time as its caption.
 */
#include "settings/popup_kinds.h"

namespace lumika {

std::string PopupMessage(PopupKind kind, const SharedState& s) {
    if (const char* fixed = RowOf(kind).message)
        return fixed;
    const ReminderKindRow* announced = KindAnnouncedBy(kind);
    const int i = s.CurrentCallIndex;
    // Entries count from 1; a closing pop-up leaves the index at 0.
    if (!announced || i < 1 || i > ReminderTable::Entries)
        return "";
    return s.reminders[announced->kind].entry(i).message;
}

std::string PopupCaption(const std::string& timeText) {
    return "★★★ " + timeText + " ★★★";
}

} // namespace lumika
