/*
 * Listens to the program's raw X events for a change of one window's frame extents and reports it
 * through a queued call. The watch is a child of that window and the call is posted to the watch,
 * so a call still waiting when the window is destroyed is dropped.
 */
#include "frame_extents_watch.h"

#include "x11_atom.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QObject>
#include <QWidget>

#include <utility>

namespace lumika {
namespace {

class FrameExtentsWatch : public QObject, public QAbstractNativeEventFilter {
public:
    FrameExtentsWatch(QWidget* window, xcb_atom_t atom, std::function<void()> changed)
        : QObject(window), window_(window), atom_(atom), changed_(std::move(changed)) {
        QCoreApplication::instance()->installNativeEventFilter(this); // removed as it ends
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const auto* property = AsPropertyNotify(type, message);
        // The id is read afresh for each matching event and is 0 while the window has no native
        // window.
        if (property && property->atom == atom_ && window_->internalWinId() != 0 &&
            property->window == static_cast<xcb_window_t>(window_->internalWinId())) {
            // Qt reads the new extents when it handles this event, after the filters.
            QMetaObject::invokeMethod(
                this, [this] { changed_(); }, Qt::QueuedConnection);
        }
        // False lets Qt handle the event too, which the queued call depends on.
        return false;
    }

private:
    QWidget* window_;
    xcb_atom_t atom_;
    std::function<void()> changed_;
};

} // namespace

void WatchFrameExtents(QWidget* window, std::function<void()> changed) {
    xcb_connection_t* c = QtX11Connection();
    const xcb_atom_t atom = c ? AtomNamed(c, "_NET_FRAME_EXTENTS") : xcb_atom_t{XCB_ATOM_NONE};
    if (atom != XCB_ATOM_NONE)
        new FrameExtentsWatch(window, atom, std::move(changed));
}

} // namespace lumika
