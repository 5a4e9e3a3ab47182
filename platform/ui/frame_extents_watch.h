#pragma once
// The window manager's frame of a window as it arrives: X tells a window's frame extents in a
// property that the window manager may set well after the window is shown (late on a busy
// machine), and Qt passes that change on to no window. A window that sizes itself by its
// outer frame listens here.

#include <functional>

class QWidget;

namespace lumika {

// Calls `changed` each time the window manager sets `window`'s frame extents, once Qt has taken
// them in (FrameMargins then tells the new frame). Ends with the window; does nothing off X11.
void WatchFrameExtents(QWidget* window, std::function<void()> changed);

} // namespace lumika
