#pragma once
// What an icon slot of the character window (Image1 … Image3) stands for. The slot holds its
// role; its picture and what a click on it does follow from the role.

namespace lumika {

enum class SlotRole {
    Empty,   // a clipboard slot with nothing kept
    Full,    // a clipboard slot holding a text
    Burn,    // burn the dropped files, or delete the kept file chosen
    Burning, // a burn or delete is showing its flame: a click does nothing
    Keep,    // keep the dropped files
    View,    // list the dropped files with their first lines
};

// A clipboard slot's role by whether it holds a text.
SlotRole ClipSlotRole(bool holdsText);
// Whether the slot is a clipboard slot (empty or full).
bool IsClipSlot(SlotRole role);

// What releasing the mouse on a slot starts.
enum class SlotAction { None, Clip, Burn, DeleteKeptFile, Keep, View };
// `keptFilesPanel`: the kept-files panel is open; `compact`: the window is not widened.
SlotAction SlotReleaseAction(SlotRole role, bool keptFilesPanel, bool compact);

} // namespace lumika
