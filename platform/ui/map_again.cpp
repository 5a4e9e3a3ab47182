#include "map_again.h"

#include "x11_atom.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace lumika {
namespace {

constexpr int Tries = 5; // a manager that never takes the window is not asked for ever

// Unmapped, and with no WM_STATE, which a window manager puts on every window it manages
// (also on one it keeps unmapped: minimised or on another workspace, which is left alone).
bool lostOnTheWay(xcb_connection_t* c, xcb_window_t w, xcb_atom_t wmState) {
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool unmapped = attributes && attributes->map_state == XCB_MAP_STATE_UNMAPPED;
    std::free(attributes);
    if (!unmapped)
        return false;
    xcb_get_property_reply_t* state =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, wmState, wmState, 0, 2), nullptr);
    const bool managed = state && state->type != XCB_ATOM_NONE;
    std::free(state);
    return !managed;
}

class MapAgain : public QObject {
public:
    MapAgain(QWidget* window, xcb_connection_t* c, std::chrono::milliseconds after)
        : QObject(window), window_(window), c_(c), wmState_(AtomNamed(c, "WM_STATE")) {
        timer_.setSingleShot(true);
        timer_.setInterval(after);
        connect(&timer_, &QTimer::timeout, this, [this] { look(); });
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show && window_->isWindow()) {
            tries_ = 0;
            timer_.start();
        } else if (watched == window_ && event->type() == QEvent::Hide) {
            timer_.stop();
        }
        return false;
    }

private:
    void look() {
        const QWindow* handle = window_->windowHandle();
        if (!handle || handle->isExposed() || !window_->isVisible() || window_->isMinimized())
            return;
        const auto id = static_cast<xcb_window_t>(window_->internalWinId());
        if (wmState_ == XCB_ATOM_NONE || !lostOnTheWay(c_, id, wmState_))
            return;
        xcb_map_window(c_, id); // a new map request, for the manager that is ready now
        xcb_flush(c_);
        if (++tries_ < Tries)
            timer_.start();
    }

    QWidget* window_;
    xcb_connection_t* c_;
    xcb_atom_t wmState_;
    QTimer timer_;
    int tries_ = 0;
};

} // namespace

void MapAgainWhenNotExposed(QWidget* window, std::chrono::milliseconds after) {
    if (xcb_connection_t* c = QtX11Connection())
        new MapAgain(window, c, after);
}

} // namespace lumika
