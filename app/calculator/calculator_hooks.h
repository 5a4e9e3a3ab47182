#pragma once
// What the calculator needs of the main window. The main window fills these in; until it does
// the calculator opens beside the screen's top left corner.

#include <QRect>

#include <functional>

namespace lumika {

struct CalculatorHooks {
    // The main window's outer frame, in pixels.
    std::function<QRect()> mainWindowFrame = [] { return QRect(); };
};

} // namespace lumika
