#pragma once
// What the help windows ask of the rest of the program. The main window fills these in; until
// it does the explanation shows its captions without a picture.

#include <QPixmap>

#include <functional>

namespace lumika {

struct HelpHooks {
    // A picture of the main window in panel state `panelState`; a null picture when there is
    // none to be had.
    std::function<QPixmap(int panelState)> panelPicture = [](int) { return QPixmap(); };
};

} // namespace lumika
