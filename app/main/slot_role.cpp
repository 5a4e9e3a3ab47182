/*
 * Maps a slot's role and the window's layout to the action a mouse release starts, as pure
 * functions without state.
 */
#include "main/slot_role.h"

namespace lumika {

SlotRole ClipSlotRole(bool holdsText) {
    return holdsText ? SlotRole::Full : SlotRole::Empty;
}

bool IsClipSlot(SlotRole role) {
    return role == SlotRole::Empty || role == SlotRole::Full;
}

SlotAction SlotReleaseAction(SlotRole role, bool keptFilesPanel, bool compact) {
    if (IsClipSlot(role))
        return SlotAction::Clip;
    switch (role) {
    case SlotRole::Burn:
        // Deleting needs the widened window with the kept-files panel open. When compact, Burn
        // burns even if keptFilesPanel is set; widened without the panel, it does nothing.
        if (keptFilesPanel && !compact)
            return SlotAction::DeleteKeptFile;
        return compact ? SlotAction::Burn : SlotAction::None;
    case SlotRole::Keep:
        return compact ? SlotAction::Keep : SlotAction::None;
    case SlotRole::View:
        return SlotAction::View;
    default: // burning
        return SlotAction::None;
    }
    return SlotAction::None;
}

} // namespace lumika
