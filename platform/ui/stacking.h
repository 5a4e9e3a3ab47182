#pragma once
// Who lies above whom on the desktop, kept in this one place. She (the character window) stays
// above other programs' windows. Every window that asks for the user's attention (the pop-ups,
// the message and input boxes, the windows opened from her, from a note or from a timer) lies
// above her: it shares her "above" layer, and whenever the window manager stacks her higher
// than it (a window mapped without the focus is often put under the focused one, and a click
// on her raises her), it is raised over her again, without being activated.
//
// She goes with the user to every workspace, and so do the notes while they are kept above
// beside her. While the user is at a full-screen window (a video, a game, a presentation) that
// lies where she or such a note stands, they leave the above layer for it, and come back to it
// when that window is no longer active or no longer full screen.

class QWidget;

namespace lumika {

// Her window: above other programs' windows, on every workspace. Call before it is first shown.
void StackAsCharacter(QWidget* her);
// Her window once marked, else nullptr.
QWidget* CharacterWindow();

// A window that lies above her, on the workspace the user is on as it opens. Call before it is
// first shown; it is let go when it is destroyed.
void StackAboveCharacter(QWidget* window);

// A window kept beside her (`on`: above other programs' windows and on every workspace) or not
// (an ordinary window on the current workspace), without moving, resizing or activating it;
// shows it.
void KeepBesideHer(QWidget* window, bool on);

} // namespace lumika
