/*
 * Answers questions about the panels from constant tables and switches, and keeps no state of its
 * own. A panel state selects a list of controls, each control selects its row in the place table,
 * and pictures add the frame's origin to that place. The window walks the same lists to show, hide
 * and paint, so a control added to a state needs its row here and its widget in
 * MainWindow::control.
 */
#include "main/panel_chain.h"

namespace lumika {

namespace {

using C = PanelControl;

// Rows are found by control, so their order is free. Controls may share a place if no state shows
// both: the composer and unpack icons both lie at 96, 96.
const PanelPlace Places[] = {
    {C::PanelButton, "Image4", {87, -5}},    {C::Menu, "Picture11", {0, 0}},
    {C::Slot1, "Image1", {0, 96}},           {C::Slot2, "Image2", {32, 96}},
    {C::Slot3, "Image3", {64, 96}},          {C::TarotIcon, "Image26", {60, 3}},
    {C::ComposerIcon, "Image10", {96, 96}},  {C::CalculatorIcon, "Image11", {96, 64}},
    {C::CalendarIcon, "Image15", {96, 32}},  {C::UnpackIcon, "Image17", {96, 96}},
    {C::Launcher1, "LaunchBtn1", {0, 104}},  {C::Launcher2, "LaunchBtn2", {24, 104}},
    {C::Launcher3, "LaunchBtn3", {48, 104}}, {C::Launcher4, "LaunchBtn4", {72, 104}},
    {C::Launcher5, "LaunchBtn5", {96, 104}}, {C::CdPlayer, "MMControl1", {0, 108}},
    {C::CdSwitch, "Command2", {106, 108}},   {C::CopyPlate, "Shape1", {34, 97}},
    {C::CopyText, "Label10", {36, 101}},     {C::ListTitle, "Label2", {121, 0}},
    {C::FileList, "List1", {121, 23}},       {C::SystemReadout, "Label3", {0, 50}},
    {C::GdiReadout, "Label4", {0, 66}},      {C::UserReadout, "Label5", {0, 82}},
    {C::ExitIcon, "Image13", {32, 96}},      {C::RestartIcon, "Image14", {80, 96}},
    {C::ExitTime, "Label8", {0, 98}},        {C::ExitStar, "Label9", {0, 110}},
};

// The n-th of a run of consecutive controls, counted from 1; 0 outside the run.
int NumberIn(PanelControl control, PanelControl first, PanelControl last) {
    // Slot3 is two past Slot1 and gives 2 + 1 = 3. This holds only while the slots and the
    // launchers stand in unbroken order in the enum.
    const int c = static_cast<int>(control);
    return c >= static_cast<int>(first) && c <= static_cast<int>(last)
               ? c - static_cast<int>(first) + 1
               : 0;
}

const PanelPlace& rowOf(PanelControl control) {
    for (const PanelPlace& p : Places)
        if (p.control == control)
            return p;
    // Static, because the function returns a reference to it.
    static constexpr PanelPlace none{PanelControl::PanelButton, "", {}};
    return none; // every control has its row: the chain's tests hold it
}

} // namespace

std::span<const PanelPlace> PanelPlaces() {
    return Places;
}

PanelPoint PlaceOf(PanelControl control) {
    return rowOf(control).at;
}

const char* FormNameOf(PanelControl control) {
    return rowOf(control).formName;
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
    // State 5 and unknown states end at 0, which AdvancePanel takes as the order to collapse.
    default:
        return 0;
    }
}

// The order counts: panelPicture paints along the list, so a later control covers an earlier one,
// as the copy text does its plate.
std::vector<PanelControl> ControlsShownIn(int state) {
    switch (state) {
    case 0:
        return {C::PanelButton, C::Menu};
    case 1:
        return {C::Slot1,        C::Slot2,          C::Slot3,        C::TarotIcon,
                C::ComposerIcon, C::CalculatorIcon, C::CalendarIcon, C::PanelButton};
    case 2:
        // The panel button is missing here and in state 3, yet it stays on the window, since
        // AdvancePanel places it and StepHides keeps it.
        return {C::Launcher1, C::Launcher2, C::Launcher3, C::Launcher4, C::Launcher5};
    case 3:
        return {C::CdPlayer, C::CdSwitch};
    case 4:
        return {C::Slot1, C::CopyPlate, C::CopyText, C::ListTitle, C::FileList, C::PanelButton};
    case 5:
        return {C::SystemReadout, C::GdiReadout, C::UserReadout, C::ExitIcon,
                C::RestartIcon,   C::ExitTime,   C::ExitStar,    C::PanelButton};
    case 10:
        return {C::Slot1, C::Slot2, C::Slot3, C::PanelButton};
    default:
        return {};
    }
}

std::vector<PanelControl> ControlsPicturedIn(int state) {
    std::vector<PanelControl> pictured = ControlsShownIn(state);
    if (state == 10)
        pictured.push_back(C::UnpackIcon);
    return pictured;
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
        // Needs a slot from 1 to 3; callers rule out the 0 of a control that is no slot before
        // asking.
        return dropRoles[slot - 1];
    }
    default:
        return std::nullopt;
    }
}

PanelPictureFrame PictureFrameOf(int state) {
    // A strip of the window from a control's row down.
    auto strip = [](PanelControl first, int width, int height) {
        const PanelPoint at = PlaceOf(first);
        // The negative origin brings the row to the top: the CD player lies at 0, 108, so the
        // origin is 0, -108 and the switch at 106, 108 is drawn at 106, 0.
        return PanelPictureFrame{width, height, {-at.x, -at.y}, false};
    };
    switch (state) {
    case 0:
    case 5:
    case 10:
        // The 121 by 129 character picture plus one pixel of border on each side.
        return {123, 131, {1, 1}};
    case 1:
        return {123, 153, {1, 1}};
    case 2:
        return strip(C::Launcher1, 121, 23);
    case 3:
        return strip(C::CdPlayer, 122, 22);
    case 4:
        return {223, 131, {1, 1}};
    default:
        // An empty frame; panelPicture returns before asking for it, as such a state has no
        // controls.
        return {};
    }
}

// In state 1 the calculator icon at 96, 64 lands at 97, 65, moved by the border.
PanelPoint PlaceInPicture(int state, PanelControl control) {
    return PictureFrameOf(state).origin + PlaceOf(control);
}

} // namespace lumika
