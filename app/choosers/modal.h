#pragma once
// Showing a window modally: the call returns only when the window has hidden itself.

#include <functional>

class QWidget;

namespace lumika {

// Shows `window` above every other window of the program, which take no input meanwhile, and
// runs a nested event loop until it hides itself or is destroyed. `started` runs once inside
// that loop, with the window showing (tests drive the window from there).
void ShowModal(QWidget& window, const std::function<void()>& started = {});

} // namespace lumika
