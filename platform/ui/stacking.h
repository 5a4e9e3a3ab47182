#pragma once
// Who lies above whom on the desktop, kept in this one place. She (the character window) stays
// above other programs' windows. Every window that asks for the user's attention (the pop-ups,
// the message and input boxes, the windows opened from her, from a note or from a timer) lies
// above her: it shares her "above" layer, and whenever the window manager stacks her higher
// than it (a window mapped without the focus is often put under the focused one, and a click
// on her raises her), it is raised over her again, without being activated.

class QWidget;

namespace lumika {

// Her window: above other programs' windows. Call before it is first shown.
void StackAsCharacter(QWidget* her);
// Her window once marked, else nullptr.
QWidget* CharacterWindow();

// A window that lies above her. Call before it is first shown; it is let go when it is
// destroyed.
void StackAboveCharacter(QWidget* window);

} // namespace lumika
