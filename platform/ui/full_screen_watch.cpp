#include "full_screen_watch.h"

#include "x11_atom.h"
#include "x11_properties.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace lumika {
namespace {

bool isOurs(xcb_window_t w) {
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.begin(), windows.end(), [w](const QWindow* ours) {
        return ours->handle() && static_cast<xcb_window_t>(ours->winId()) == w;
    });
}

// Its state, and where it stands: the window manager resizes a window after it has put it in
// the full-screen state.
constexpr std::uint32_t HeardOfActive =
    XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;

} // namespace

bool YieldsToFullScreen(const std::optional<QRect>& fullScreen,
                        const std::optional<QRect>& window) {
    return fullScreen && window && fullScreen->intersects(*window);
}

FullScreenWatch::FullScreenWatch(QObject* parent, std::function<void()> changed)
    : QObject(parent), changed_(std::move(changed)) {
    c_ = QtX11Connection();
    if (!c_)
        return;
    root_ = RootWindow(c_);
    activeAtom_ = AtomNamed(c_, "_NET_ACTIVE_WINDOW");
    stateAtom_ = AtomNamed(c_, "_NET_WM_STATE");
    fullScreenAtom_ = AtomNamed(c_, "_NET_WM_STATE_FULLSCREEN");
    QCoreApplication::instance()->installNativeEventFilter(this); // removed as it ends
    look();
}

std::optional<QRect> FullScreenWatch::standing(const QWidget* window) const {
    if (!c_ || !window->isVisible() || window->internalWinId() == 0)
        return std::nullopt;
    return RectOnScreen(c_, static_cast<xcb_window_t>(window->internalWinId()));
}

bool FullScreenWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (lookQueued_ || type != "xcb_generic_event_t")
        return false;
    bool news = false;
    if (const auto* property = AsPropertyNotify(type, message)) {
        news = (property->window == root_ && property->atom == activeAtom_) ||
               (property->window == active_ && property->atom == stateAtom_);
    } else {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // Its moves matter while it is full screen: it is sized to the screen after it has
        // gone full screen, or taken to another monitor.
        news = fullScreen_ && (event->response_type & 0x7F) == XCB_CONFIGURE_NOTIFY &&
               reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == active_;
    }
    if (news) {
        lookQueued_ = true;
        QMetaObject::invokeMethod(
            this, [this] { look(); }, Qt::QueuedConnection);
    }
    return false;
}

void FullScreenWatch::look() {
    lookQueued_ = false;
    xcb_window_t active =
        ValueProperty(c_, root_, activeAtom_, XCB_ATOM_WINDOW).value_or(XCB_WINDOW_NONE);
    if (active != XCB_WINDOW_NONE && isOurs(active))
        active = XCB_WINDOW_NONE; // never full screen, and its events are Qt's to choose
    if (active != active_) {
        if (active_ != XCB_WINDOW_NONE)
            ListenTo(c_, active_, 0);
        active_ = active;
        // Heard of before its state is read, so that no change falls between the two.
        if (active_ != XCB_WINDOW_NONE)
            ListenTo(c_, active_, HeardOfActive);
    }
    std::optional<QRect> fullScreen;
    if (active_ != XCB_WINDOW_NONE) {
        const std::vector<std::uint32_t> states =
            ListProperty(c_, active_, stateAtom_, XCB_ATOM_ATOM);
        if (std::find(states.begin(), states.end(), fullScreenAtom_) != states.end())
            fullScreen = RectOnScreen(c_, active_);
    }
    if (fullScreen != fullScreen_) {
        fullScreen_ = fullScreen;
        changed_();
    }
}

} // namespace lumika
