/*
 * Sets up a fixed-size icon that starts hidden and appears once it is given a place.
 */
#include "main/icon_button.h"

namespace lumika {

IconButton::IconButton(QWidget* parent, const char* name)
    : PictureBox(parent), mouse(new MouseTarget(this, MouseTarget::Dip::Yes)) {
    setObjectName(name);
    resize(32, 32);
    hide();
}

void IconButton::showAt(int x, int y) {
    move(x, y);
    show();
}

} // namespace lumika
