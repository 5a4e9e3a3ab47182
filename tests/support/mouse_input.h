#pragma once
// Mouse input delivered to a control as the window system would after hit-testing it.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace lumika::testing {

inline void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint at = {5, 5}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                      ? Qt::NoButton
                                      : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void Click(QWidget* w, Qt::MouseButton button, QPoint at = {5, 5}) {
    SendMouse(w, QEvent::MouseButtonPress, button, at);
    SendMouse(w, QEvent::MouseButtonRelease, button, at);
}

// A left-button drag on `grip` from `at` by `by`, with one move in between.
inline void Drag(QWidget* grip, QPoint by, QPoint at = {10, 5}) {
    SendMouse(grip, QEvent::MouseButtonPress, Qt::LeftButton, at);
    QMouseEvent move(QEvent::MouseMove, QPointF(at + by), QPointF(grip->mapToGlobal(at) + by),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(grip, &move);
    SendMouse(grip, QEvent::MouseButtonRelease, Qt::LeftButton, at + by);
}

} // namespace lumika::testing
