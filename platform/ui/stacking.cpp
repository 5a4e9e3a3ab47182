#include "stacking.h"

#include "x11_atom.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace lumika {
namespace {

// The managed windows bottom to top, as the window manager tells them on the root window.
std::vector<xcb_window_t> stackingOrder(xcb_connection_t* c, xcb_window_t root, xcb_atom_t atom) {
    std::vector<xcb_window_t> order;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, atom, XCB_ATOM_WINDOW, 0, 16384), nullptr);
    if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32) {
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        order.assign(ids, ids + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return order;
}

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
        const std::vector<xcb_window_t> order = stackingOrder(c_, root_, stacking_);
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

} // namespace

void StackAsCharacter(QWidget* her) {
    her->setWindowFlag(Qt::WindowStaysOnTopHint);
    character() = her;
    keeper(); // listening from now on
}

QWidget* CharacterWindow() {
    return character();
}

void StackAboveCharacter(QWidget* window) {
    window->setWindowFlag(Qt::WindowStaysOnTopHint); // her layer, where it can lie over her
    if (Keeper* k = keeper())
        k->add(window);
}

} // namespace lumika
