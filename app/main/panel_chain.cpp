/*
 * Answers questions about the panels from fixed tables and switches, holding no state of its own.
 * A caller steps with NextPanelState, asks ControlsShownIn what the new state shows, PlaceOf where
 * each control goes, and StepHides which of the rest to hide. SlotOf gives the slot number that
 * SlotRoleIn takes.
 */
#include "main/panel_chain.h"

#include <utility>

namespace lumika {

namespace {

using C = PanelControl;

// Two controls may share a place as long as no state shows both: ExitIcon and Slot2 both lie at
// {32, 96}, but state 5 shows the one and states 1 and 10 the other.
const std::pair<PanelControl, PanelPoint> Places[] = {
    {C::PanelButton, {87, -5}},  {C::Menu, {0, 0}},
    {C::Slot1, {0, 96}},         {C::Slot2, {32, 96}},
    {C::Slot3, {64, 96}},        {C::TarotIcon, {60, 3}},
    {C::ComposerIcon, {96, 96}}, {C::CalculatorIcon, {96, 64}},
    {C::CalendarIcon, {96, 32}}, {C::UnpackIcon, {96, 96}},
    {C::Launcher1, {0, 104}},    {C::Launcher2, {24, 104}},
    {C::Launcher3, {48, 104}},   {C::Launcher4, {72, 104}},
    {C::Launcher5, {96, 104}},   {C::CdPlayer, {0, 108}},
    {C::CdSwitch, {106, 108}},   {C::CopyPlate, {34, 97}},
    {C::CopyText, {36, 101}},    {C::ListTitle, {121, 0}},
    {C::FileList, {121, 23}},    {C::SystemReadout, {0, 50}},
    {C::GdiReadout, {0, 66}},    {C::UserReadout, {0, 82}},
    {C::ExitIcon, {32, 96}},     {C::RestartIcon, {80, 96}},
};

// The n-th of a run of consecutive controls, counted from 1; 0 outside the run.
int NumberIn(PanelControl control, PanelControl first, PanelControl last) {
    // This counts by enumerator value, so Slot1 to Slot3 and Launcher1 to Launcher5 must stay
    // consecutive in PanelControl. Launcher3 is two past Launcher1 and gives 3.
    const int c = static_cast<int>(control);
    return c >= static_cast<int>(first) && c <= static_cast<int>(last)
               ? c - static_cast<int>(first) + 1
               : 0;
}

} // namespace

PanelPoint PlaceOf(PanelControl control) {
    for (const auto& [c, at] : Places)
        if (c == control)
            return at;
    // A control without an entry in the table would land at {0, 0}, which is also the menu's real
    // place.
    return {};
}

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
    // State 5 closes the chain here, and any unknown state falls back to 0 as well.
    default:
        return 0;
    }
}

std::vector<PanelControl> ControlsShownIn(int state) {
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

// States 2 and 3 leave PanelButton out of their lists, so the false here is what keeps it on
// screen during those steps.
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
        // The slot must be 1 to 3, as it is used as an index unchecked; slot 2 reads entry 1,
        // Keep.
        return dropRoles[slot - 1];
    }
    default:
        return std::nullopt;
    }
}

} // namespace lumika
