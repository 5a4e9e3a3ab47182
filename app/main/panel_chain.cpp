#include "main/panel_chain.h"

namespace lumika {

PanelPoint PlaceOf(PanelControl control) {
    using C = PanelControl;
    switch (control) {
    case C::PanelButton:
        return {87, -5};
    case C::Menu:
        return {0, 0};
    case C::Slot1:
    case C::Slot2:
    case C::Slot3:
        return {32 * (SlotOf(control) - 1), 96};
    case C::TarotIcon:
        return {60, 3};
    case C::ComposerIcon:
        return {96, 96};
    case C::CalculatorIcon:
        return {96, 64};
    case C::CalendarIcon:
        return {96, 32};
    case C::UnpackIcon:
        return {96, 96};
    case C::Launcher1:
    case C::Launcher2:
    case C::Launcher3:
    case C::Launcher4:
    case C::Launcher5:
        return {24 * (LauncherOf(control) - 1), 104};
    case C::CdPlayer:
        return {0, 108};
    case C::CdSwitch:
        return {106, 108};
    case C::CopyPlate:
        return {34, 97};
    case C::CopyText:
        return {36, 101};
    case C::ListTitle:
        return {121, 0};
    case C::FileList:
        return {121, 23};
    case C::SystemReadout:
        return {0, 50};
    case C::GdiReadout:
        return {0, 66};
    case C::UserReadout:
        return {0, 82};
    case C::ExitIcon:
        return {32, 96};
    case C::RestartIcon:
        return {80, 96};
    }
    return {};
}

namespace {

// The n-th of a run of consecutive controls, counted from 1; 0 outside the run.
int NumberIn(PanelControl control, PanelControl first, PanelControl last) {
    const int c = static_cast<int>(control);
    return c >= static_cast<int>(first) && c <= static_cast<int>(last)
               ? c - static_cast<int>(first) + 1
               : 0;
}

} // namespace

int SlotOf(PanelControl control) {
    return NumberIn(control, PanelControl::Slot1, PanelControl::Slot3);
}

int LauncherOf(PanelControl control) {
    return NumberIn(control, PanelControl::Launcher1, PanelControl::Launcher5);
}

int NextPanelState(int state) {
    switch (state) {
    case 0:
    case 10:
        return 1;
    case 1:
    case 2:
    case 3:
    case 4:
        return state + 1;
    default:
        return 0;
    }
}

std::vector<PanelControl> ControlsShownIn(int state) {
    using C = PanelControl;
    switch (state) {
    case 0:
        return {C::PanelButton, C::Menu};
    case 1:
        return {C::Slot1,        C::Slot2,          C::Slot3,        C::TarotIcon,
                C::ComposerIcon, C::CalculatorIcon, C::CalendarIcon, C::PanelButton};
    case 2:
        return {C::Launcher1, C::Launcher2, C::Launcher3, C::Launcher4, C::Launcher5};
    case 3:
        return {C::CdPlayer, C::CdSwitch};
    case 4:
        return {C::Slot1, C::CopyPlate, C::CopyText, C::ListTitle, C::FileList, C::PanelButton};
    case 5:
        return {C::SystemReadout, C::GdiReadout,  C::UserReadout,
                C::ExitIcon,      C::RestartIcon, C::PanelButton};
    case 10:
        return {C::Slot1, C::Slot2, C::Slot3, C::PanelButton};
    default:
        return {};
    }
}

bool StepHides(PanelControl control) {
    switch (control) {
    case PanelControl::PanelButton:
    case PanelControl::ListTitle:
    case PanelControl::FileList:
    case PanelControl::SystemReadout:
    case PanelControl::GdiReadout:
    case PanelControl::UserReadout:
        return false;
    default:
        return true;
    }
}

std::optional<SlotRole> SlotRoleIn(int state, int slot) {
    switch (state) {
    case 4:
        return SlotRole::Burn; // only the first slot shows: it deletes the kept file
    case 10: {
        static constexpr SlotRole dropRoles[] = {SlotRole::Burn, SlotRole::Keep, SlotRole::View};
        return dropRoles[slot - 1];
    }
    default:
        return std::nullopt;
    }
}

} // namespace lumika
