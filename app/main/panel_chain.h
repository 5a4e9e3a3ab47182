#pragma once
// The chain of panels of the character window as one rule over values: which panel state
// follows which, which controls each state shows, where each control lies and what the icon
// slots show. The panel button's step and the pictures of each state both read it, so moving an
// icon is one edit here.

#include "main/slot_role.h"

#include <optional>
#include <vector>

namespace lumika {

// The controls the chain places, each known by its role (its form name beside it).
enum class PanelControl {
    PanelButton,    // Image4
    Menu,           // Picture11
    Slot1,          // Image1
    Slot2,          // Image2
    Slot3,          // Image3
    TarotIcon,      // Image26
    ComposerIcon,   // Image10
    CalculatorIcon, // Image11
    CalendarIcon,   // Image15
    UnpackIcon,     // Image17
    Launcher1,      // LaunchBtn1 … LaunchBtn5
    Launcher2,
    Launcher3,
    Launcher4,
    Launcher5,
    CdPlayer,      // MMControl1
    CdSwitch,      // Command2
    CopyPlate,     // Shape1
    CopyText,      // Label10
    ListTitle,     // Label2, right of the character picture
    FileList,      // List1, right of the character picture
    SystemReadout, // Label3
    GdiReadout,    // Label4
    UserReadout,   // Label5
    ExitIcon,      // Image13
    RestartIcon,   // Image14
};

struct PanelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PanelPoint&) const = default;
};

// Where a control lies while it shows, in pixels of the character picture (the list title and
// the file list: of the window).
PanelPoint PlaceOf(PanelControl control);

// The slot of a slot control (1 … 3), or 0 for any other control.
int SlotOf(PanelControl control);
// The launch button of a launcher control (1 … 5), or 0 for any other control.
int LauncherOf(PanelControl control);

// The state the panel button's step goes to: 0 → 1 → 2 → 3 → 4 → 5 → 0; from 10 (files
// dropped) it goes on as from 0.
int NextPanelState(int state);

// The controls panel state `state` shows; empty for a state that has no panel.
std::vector<PanelControl> ControlsShownIn(int state);

// Whether a step hides the control when the state it opens does not show it. The panel button
// always shows, the read-outs are only disabled, and the list title and the file list lie in
// the part of the window that is seen only when it is widened.
bool StepHides(PanelControl control);

// What slot `slot` (1 … 3) shows in state `state`; none for a clipboard slot, whose role follows
// the text it holds.
std::optional<SlotRole> SlotRoleIn(int state, int slot);

} // namespace lumika
