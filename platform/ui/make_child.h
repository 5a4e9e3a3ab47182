#pragma once
// A child control made with its control name, the name tests, the help and the window's own
// code find it by.

#include <QWidget>

namespace lumika {

template <class W> W* MakeChild(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

} // namespace lumika
