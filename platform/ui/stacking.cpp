#include "stacking.h"

#include "x11_atom.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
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
        span_.start();
    }

    void add(QWidget* window) {
        forgetClosed();
        above_.emplace_back(window);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        if (property->atom == stacking_ && stacking_ != XCB_ATOM_NONE && !checkQueued_) {
            // One look after a burst of changes: a window manager restacks in several steps.
            checkQueued_ = true;
            QMetaObject::invokeMethod(
                this, [this, root = property->window] { check(root); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void check(xcb_window_t root) {
        checkQueued_ = false;
        forgetClosed();
        const QWidget* her = CharacterWindow();
        if (!her || !her->isVisible() || her->internalWinId() == 0 || above_.empty())
            return;
        const std::vector<xcb_window_t> order = stackingOrder(c_, root, stacking_);
        const auto place = [&order](xcb_window_t id) {
            return std::find(order.begin(), order.end(), id) - order.begin();
        };
        const auto herPlace = place(idOf(her));
        if (herPlace == static_cast<std::ptrdiff_t>(order.size()))
            return; // she is not managed (yet, or she is hidden)
        std::vector<std::pair<std::ptrdiff_t, QWidget*>> under;
        for (const QPointer<QWidget>& w : above_)
            if (w->isVisible() && !w->isMinimized() && w->internalWinId() != 0)
                if (const auto at = place(idOf(w)); at < herPlace)
                    under.emplace_back(at, w.data());
        if (under.empty() || !mayRaise(under.size()))
            return;
        std::sort(under.begin(), under.end()); // raised in their order, so it stays theirs
        for (const auto& [at, w] : under)
            w->raise();
    }

    void forgetClosed() {
        std::erase_if(above_, [](const QPointer<QWidget>& w) { return w.isNull(); });
    }

    // A window manager that answered each raise by raising her again would keep both busy: no
    // more than a few raises a second.
    bool mayRaise(std::size_t count) {
        if (span_.elapsed() > 2000) {
            span_.restart();
            raisedInSpan_ = 0;
        }
        raisedInSpan_ += count;
        return raisedInSpan_ <= 20;
    }

    xcb_connection_t* c_;
    xcb_atom_t stacking_;
    std::vector<QPointer<QWidget>> above_;
    bool checkQueued_ = false;
    QElapsedTimer span_;
    std::size_t raisedInSpan_ = 0;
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
