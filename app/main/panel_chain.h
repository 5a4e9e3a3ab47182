#pragma once
// The chain of panels of the character window as one rule over values: which panel state
// follows which, which controls each state shows, where each control lies, what the icon slots
// show and how each state is pictured for the function explanation. The panel button's step,
// the pictures of each state, the explanation's leader lines and the end-to-end scripts all
// read it, so moving an icon is one edit in the place table.

#include "main/slot_role.h"

#include <optional>
#include <span>
#include <vector>

namespace lumika {

// The controls the chain places, each known by its role.
enum class PanelControl {
    PanelButton,
    Menu,
    Slot1,
    Slot2,
    Slot3,
    TarotIcon,
    ComposerIcon,
    CalculatorIcon,
    CalendarIcon,
    UnpackIcon,
    Launcher1,
    Launcher2,
    Launcher3,
    Launcher4,
    Launcher5,
    CdPlayer,
    CdSwitch,
    CopyPlate,
    CopyText,
    ListTitle, // right of the character picture
    FileList,  // right of the character picture
    SystemReadout,
    GdiReadout,
    UserReadout,
    ExitIcon,
    RestartIcon,
    ExitTime, // the timed exit's time
    ExitStar, // the timed exit's star, or the password's mark
};

struct PanelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PanelPoint&) const = default;
    PanelPoint operator+(PanelPoint o) const { return {x + o.x, y + o.y}; }
};

// One row of the place table: a control, the form name its widget goes by, and where it lies
// while it shows, in pixels of the character picture (the list title and the file list: of the
// window, whose client area the picture fills from its top left).
struct PanelPlace {
    PanelControl control;
    const char* formName;
    PanelPoint at;
};

// The place table, one row per control.
std::span<const PanelPlace> PanelPlaces();

PanelPoint PlaceOf(PanelControl control);
const char* FormNameOf(PanelControl control);

// The slot of a slot control (1 … 3), or 0 for any other control.
int SlotOf(PanelControl control);
// The launch button of a launcher control (1 … 5), or 0 for any other control.
int LauncherOf(PanelControl control);

// The state the panel button's step goes to: 0 → 1 → 2 → 3 → 4 → 5 → 0; from 10 (files
// dropped) it goes on as from 0.
int NextPanelState(int state);

// The controls panel state `state` shows; empty for a state that has no panel.
std::vector<PanelControl> ControlsShownIn(int state);

// The controls the picture of state `state` shows: those it shows, and those it shows only at
// times (the unpack icon, for a drop that holds an archive).
std::vector<PanelControl> ControlsPicturedIn(int state);

// Whether a step hides the control when the state it opens does not show it. The panel button
// always shows, the read-outs are only disabled, and the list title and the file list lie in
// the part of the window that is seen only when it is widened.
bool StepHides(PanelControl control);

// What slot `slot` (1 … 3) shows in state `state`; none for a clipboard slot, whose role follows
// the text it holds.
std::optional<SlotRole> SlotRoleIn(int state, int slot);

// The picture of the window in a panel state, as the function explanation shows it: its size
// and where the character picture's top left lies in it. The compact states show the whole
// picture inside a one-pixel border; the launcher row and the CD player are pictured as the
// strip they occupy.
struct PanelPictureFrame {
    int width = 0, height = 0;
    PanelPoint origin;
    bool character = true; // the character and the border drawn beneath the controls
};
PanelPictureFrame PictureFrameOf(int state);

// Where a control lies in the picture of state `state`.
PanelPoint PlaceInPicture(int state, PanelControl control);

} // namespace lumika
