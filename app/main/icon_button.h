#pragma once
// A 32 × 32 icon of the main window that dips 2 pixels right and down while the mouse button
// is held on it.

#include "ui/mouse_target.h"
#include "ui/picture.h"

namespace lumika {

class IconButton : public PictureBox {
public:
    IconButton(QWidget* parent, const char* name);

    // Places the icon at its resting place (pixels) and shows it.
    void showAt(int x, int y);

    MouseTarget* const mouse; // its press, release and double-click handlers
};

} // namespace lumika
