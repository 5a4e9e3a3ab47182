#pragma once
// Clicks on controls that are not buttons (labels, pictures): a left press and release on the
// control, as a button counts them.

#include <functional>

class QWidget;

namespace lumika {

void OnClick(QWidget* control, std::function<void()> handler);

} // namespace lumika
