#include "stacking.h"

#include "full_screen_watch.h"
#include "window_ops.h"
#include "workspaces.h"
#include "x11_atom.h"
#include "x11_properties.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace lumika {
namespace {

xcb_window_t idOf(const QWidget* w) {
    return static_cast<xcb_window_t>(w->internalWinId());
}

// Watches the window manager's stacking order (a property of the root window, which Qt listens
// to) and raises every window that lies above her but was stacked under her.
class Keeper : public QObject, public QAbstractNativeEventFilter {
public:
    Keeper(xcb_connection_t* c, QObject* parent)
        : QObject(parent), c_(c), stacking_(AtomNamed(c, "_NET_CLIENT_LIST_STACKING")) {
        QCoreApplication::instance()->installNativeEventFilter(this); // removed as it ends
        clock_.start();
        again_.setSingleShot(true);
        again_.setInterval(SettleMs);
        connect(&again_, &QTimer::timeout, this, [this] { check(); });
    }

    void add(QWidget* window) {
        forgetClosed();
        kept_.push_back({window});
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const auto* property = AsPropertyNotify(type, message);
        if (property && property->atom == stacking_ && stacking_ != XCB_ATOM_NONE &&
            !checkQueued_) {
            // One look after a burst of changes: a window manager restacks in several steps.
            root_ = property->window;
            checkQueued_ = true;
            QMetaObject::invokeMethod(
                this, [this] { check(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // A raise asked for takes the window manager a moment: the window is not raised again
    // before, and looked at once more then. Ten raises in ten seconds at most for a window,
    // so that a window manager that keeps it under her cannot keep the program busy.
    static constexpr int SettleMs = 500;
    static constexpr int RaisesPerSpan = 10;
    static constexpr int SpanMs = 10000;

    struct Kept {
        QPointer<QWidget> window;
        qint64 raisedAt = -SettleMs;
        qint64 spanFrom = 0;
        int raisesInSpan = 0;
    };

    void forgetClosed() {
        std::erase_if(kept_, [](const Kept& k) { return k.window.isNull(); });
    }

    void check() {
        checkQueued_ = false;
        forgetClosed();
        const QWidget* her = CharacterWindow();
        if (!her || !her->isVisible() || her->internalWinId() == 0 || kept_.empty() ||
            root_ == XCB_WINDOW_NONE)
            return;
        // The managed windows bottom to top, as the window manager tells them.
        const std::vector<xcb_window_t> order = ListProperty(c_, root_, stacking_, XCB_ATOM_WINDOW);
        const auto place = [&order](xcb_window_t id) {
            return std::find(order.begin(), order.end(), id) - order.begin();
        };
        const auto herPlace = place(idOf(her));
        if (herPlace == static_cast<std::ptrdiff_t>(order.size()))
            return; // she is not managed (yet, or she is hidden)
        const qint64 now = clock_.elapsed();
        bool lookAgain = false;
        std::vector<std::pair<std::ptrdiff_t, Kept*>> under;
        for (Kept& k : kept_) {
            QWidget* w = k.window.data();
            if (!w->isVisible() || w->isMinimized() || w->internalWinId() == 0)
                continue;
            const auto at = place(idOf(w));
            if (at > herPlace || at == static_cast<std::ptrdiff_t>(order.size()))
                continue; // above her, or not managed
            // One on a workspace the user has left stays there: a window manager may take a
            // raise for a wish to see it here.
            if (!viewable(idOf(w)))
                continue;
            if (now - k.spanFrom > SpanMs) {
                k.spanFrom = now;
                k.raisesInSpan = 0;
            }
            if (k.raisesInSpan >= RaisesPerSpan)
                continue;
            if (now - k.raisedAt < SettleMs) {
                lookAgain = true; // its raise may still be on its way
                continue;
            }
            under.emplace_back(at, &k);
        }
        std::sort(under.begin(), under.end()); // raised in their order, so it stays theirs
        for (const auto& [at, k] : under) {
            k->window->raise();
            k->raisedAt = now;
            ++k->raisesInSpan;
        }
        if (lookAgain || !under.empty())
            again_.start(); // also when the window manager says nothing of the raise
    }

    bool viewable(xcb_window_t w) const {
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
        const bool on = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        return on;
    }

    xcb_connection_t* c_;
    xcb_atom_t stacking_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    std::vector<Kept> kept_;
    bool checkQueued_ = false;
    QElapsedTimer clock_;
    QTimer again_;
};

QPointer<QWidget>& character() {
    static QPointer<QWidget> her;
    return her;
}

// The one keeper of the program, made at the first window that needs it; none off X11.
Keeper* keeper() {
    static QPointer<Keeper> made;
    if (!made)
        if (xcb_connection_t* c = QtX11Connection())
            made = new Keeper(c, qGuiApp);
    return made;
}

// Her layer: her window, the windows that lie above her and the notes kept beside her, each
// with whether it is above other programs' windows while she is.
struct InHerLayer {
    QPointer<QWidget> window;
    bool above;
};

std::vector<InHerLayer>& herLayer() {
    static std::vector<InHerLayer> windows;
    return windows;
}

FullScreenWatch* fullScreenWatch();

// The active window is full screen where she stands: her layer leaves the above layer for it.
// All of it, as some window managers keep a window above the others of its program.
bool yielding() {
    const FullScreenWatch* watch = fullScreenWatch();
    const QWidget* her = CharacterWindow();
    if (!watch || !her || !watch->fullScreen())
        return false; // as nearly always: where she stands is not asked of the X server then
    return YieldsToFullScreen(watch->fullScreen(), watch->standing(her));
}

bool isAbove(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return (handle ? handle->flags() : window->windowFlags()).testFlag(Qt::WindowStaysOnTopHint);
}

// In the above layer or not, as it is to be now; true when it is to be above.
bool restack(const InHerLayer& in, bool yield) {
    const bool above = in.above && !yield;
    if (isAbove(in.window) == above)
        return above;
    // The native window's flag restacks it without re-creating the widget.
    if (QWindow* handle = in.window->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, above);
    else
        in.window->setWindowFlag(Qt::WindowStaysOnTopHint, above);
    return above;
}

void forgetClosedInHerLayer() {
    std::erase_if(herLayer(), [](const InHerLayer& in) { return in.window.isNull(); });
}

// In their order: she goes first, so that the windows above her end up over her.
void restackHerLayer() {
    forgetClosedInHerLayer();
    const bool yield = yielding();
    for (const InHerLayer& in : herLayer())
        restack(in, yield);
}

FullScreenWatch* fullScreenWatch() {
    static QPointer<FullScreenWatch> made;
    if (!made && QtX11Connection())
        made = new FullScreenWatch(qGuiApp, [] { restackHerLayer(); });
    return made;
}

// Puts the window in her layer (or tells it anew whether it is above others); true when it is
// to be above now.
bool putInHerLayer(QWidget* window, bool above) {
    forgetClosedInHerLayer();
    auto& all = herLayer();
    auto it = std::find_if(all.begin(), all.end(),
                           [window](const InHerLayer& in) { return in.window == window; });
    if (it == all.end())
        it = all.insert(all.end(), InHerLayer{window, above});
    it->above = above;
    return restack(*it, yielding());
}

} // namespace

void StackAsCharacter(QWidget* her) {
    character() = her;
    putInHerLayer(her, true);
    SetWorkspaces(her, Workspaces::Every);
    keeper(); // listening from now on
}

void KeepBesideHer(QWidget* window, bool on) {
    SetWorkspaces(window, on ? Workspaces::Every : Workspaces::Current);
    KeepAbove(window, putInHerLayer(window, on));
}

QWidget* CharacterWindow() {
    return character();
}

void StackAboveCharacter(QWidget* window) {
    putInHerLayer(window, true); // where it can lie over her
    SetWorkspaces(window, Workspaces::Current);
    if (Keeper* k = keeper())
        k->add(window);
}

} // namespace lumika
