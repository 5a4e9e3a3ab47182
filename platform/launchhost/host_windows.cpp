// The host's windows: registry, messages, painting, placement, timers and surfaces.
#include "gdi_surface.h"
#include "host_text.h"
#include "host_window.h"
#include "hosted_widget.h"
#include "launch_button.h"
#include "launch_host.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QTimer>

namespace lumika::launchhost {

// Only the address matters to callWindowProc, which runs staticWindowProc in its place.
LaunchResult systemStaticProc(LaunchWnd, uint16_t, LaunchWParam, LaunchLParam) {
    return 0;
}
LaunchResult systemDefaultProc(LaunchWnd, uint16_t, LaunchWParam, LaunchLParam) {
    return 0;
}

// Gives null for an id that was never used or is already destroyed. Message handlers can destroy
// windows, so look the id up again after sending a message instead of keeping the pointer.
HostWindow* LaunchHost::window(LaunchWnd wnd) const {
    auto it = windows_.find(wnd);
    return it == windows_.end() ? nullptr : it->second.get();
}

// The id is set before the record moves into the map. The map owns it through a pointer, so the
// returned reference stays good until the window is erased.
HostWindow& LaunchHost::addWindow(std::unique_ptr<HostWindow> w) {
    w->id = nextWindow_++;
    HostWindow& ref = *w;
    windows_[ref.id] = std::move(w);
    return ref;
}

LaunchWnd LaunchHost::foreignWindow(QWidget* widget) {
    if (!widget)
        return 0;
    // A widget that already shows a hosted window keeps that window's id and gets no second,
    // foreign record.
    for (auto& [id, w] : windows_)
        if (w->widget == widget)
            return id;
    auto it = foreign_.find(widget);
    // The guarded widget pointer becomes null when its widget is deleted. Checking it keeps a new
    // widget at a reused address from inheriting the old id.
    if (it != foreign_.end() && window(it->second) && window(it->second)->widget)
        return it->second;
    auto w = std::make_unique<HostWindow>();
    w->kind = WindowKind::Foreign;
    w->widget = widget;
    const LaunchWnd id = addWindow(std::move(w)).id;
    foreign_[widget] = id;
    return id;
}

// Builds the record, picks the procedure from the class name, then sends the creation messages. An
// unknown class returns 0 before anything is registered.
LaunchWnd LaunchHost::createWindow(const char* className, const char* title, uint32_t style,
                                   QRect rect, LaunchWnd owner) {
    // Class names are looked up in lower case, as in isClassRegistered; the record keeps the
    // caller's spelling.
    const QString name = QString::fromLatin1(className).toLower();
    auto w = std::make_unique<HostWindow>();
    w->className = QString::fromLatin1(className);
    w->text = title ? title : "";
    w->owner = owner;
    w->border = (style & LAUNCH_WS_BORDER) ? 1 : 0;
    w->geometry = rect;
    if (name == QLatin1String("static")) {
        w->kind = WindowKind::Static;
        w->proc = systemStaticProc;
    } else if (auto it = classes_.find(name); it != classes_.end()) {
        w->kind = WindowKind::Class;
        w->proc = it->second.window_proc;
    } else {
        return 0;
    }
    HostWindow& win = addWindow(std::move(w));
    if (win.kind == WindowKind::Static) {
        // A pop-up that shows without taking the focus, above the other windows.
        auto* widget =
            new HostedWidget(*this, win.id, nullptr,
                             Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        widget->setAttribute(Qt::WA_ShowWithoutActivating);
        // The widget is placed but not shown here; setWindowPos shows it when asked to.
        widget->setGeometry(rect);
        win.widget = widget;
        win.font = QApplication::font();
    }
    // The id is copied first because the creation messages run window procedures, which may remove
    // the record behind win.
    const LaunchWnd id = win.id;
    sendMessage(id, LAUNCH_WM_NCCREATE, 0, 0);
    sendMessage(id, LAUNCH_WM_CREATE, 0, 0);
    return id;
}

bool LaunchHost::destroyWindow(LaunchWnd wnd) {
    HostWindow* w = window(wnd);
    // A button goes away with its widget, through LaunchButton's destructor, and a foreign window
    // belongs to the application, so both are refused.
    if (!w || w->kind == WindowKind::Button || w->kind == WindowKind::Foreign)
        return false;
    // Both messages go out while the record still exists, so the procedure can still query its
    // window.
    sendMessage(wnd, LAUNCH_WM_DESTROY, 0, 0);
    sendMessage(wnd, LAUNCH_WM_NCDESTROY, 0, 0);
    stopAllTimers(wnd);
    // Looks the window up again because a handler may have destroyed it already. A dialog's widget
    // is left alone here.
    if (HostWindow* still = window(wnd);
        still && still->widget && still->kind != WindowKind::Dialog) {
        still->widget->hide();
        // Deletion waits for the event loop, since this call may come from inside one of the
        // widget's own events.
        still->widget->deleteLater();
    }
    windows_.erase(wnd);
    std::erase(popupCarriers_, wnd);
    return true;
}

// Routes a message by the kind of window; an id that is no longer registered yields 0, so late
// messages do nothing.
LaunchResult LaunchHost::sendMessage(LaunchWnd wnd, uint16_t msg, LaunchWParam wp,
                                     LaunchLParam lp) {
    HostWindow* w = window(wnd);
    if (!w)
        return 0;
    switch (w->kind) {
    case WindowKind::Button:
        // A command sent to the button comes back to the control as a reflected command.
        return controlMessage(w->control, msg == LAUNCH_WM_COMMAND ? LAUNCH_VBN_COMMAND : msg, wp,
                              lp);
    case WindowKind::Static:
    case WindowKind::Class:
        return callWindowProc(w->proc, wnd, msg, wp, lp);
    case WindowKind::Dialog:
        return w->dialogProc ? w->dialogProc(wnd, msg, wp, lp) : 0;
    case WindowKind::Foreign:
        return defWindowProc(wnd, msg, wp, lp);
    }
    return 0;
}

LaunchResult LaunchHost::callWindowProc(LaunchWndProc proc, LaunchWnd wnd, uint16_t msg,
                                        LaunchWParam wp, LaunchLParam lp) {
    if (!proc || proc == systemDefaultProc)
        return defWindowProc(wnd, msg, wp, lp);
    if (proc == systemStaticProc)
        return staticWindowProc(wnd, msg, wp, lp);
    return proc(wnd, msg, wp, lp);
}

LaunchResult LaunchHost::defWindowProc(LaunchWnd wnd, uint16_t msg, LaunchWParam wp,
                                       LaunchLParam lp) {
    HostWindow* w = window(wnd);
    if (!w)
        return 0;
    switch (msg) {
    case LAUNCH_WM_NCCREATE:
        return 1;
    // Only the fixed-width stock font changes the record; another handle leaves the font as it
    // was. A non-zero lp asks for a redraw.
    case LAUNCH_WM_SETFONT:
        if (wp == stockObject(LAUNCH_OEM_FIXED_FONT))
            w->font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        if (lp)
            invalidate(wnd, true);
        return 0;
    // wp carries the handle of the DC to clear; an unknown handle draws nothing, yet the message
    // still counts as handled.
    case LAUNCH_WM_ERASEBKGND:
        if (DeviceContext* d = dc(LaunchDC(wp)); d && d->image)
            fillRect(*d->image, d->image->rect(), QApplication::palette().color(QPalette::Window));
        return 1;
    case LAUNCH_WM_PAINT:
        releaseDC(windowDC(wnd));
        // Releasing the DC schedules a widget update. With dirty cleared, that repaint only copies
        // the surface and does not send another paint message.
        w->dirty = false;
        return 0;
    default:
        return 0;
    }
}

LaunchResult LaunchHost::staticWindowProc(LaunchWnd wnd, uint16_t msg, LaunchWParam wp,
                                          LaunchLParam lp) {
    HostWindow* w = window(wnd);
    // Everything except painting falls through to the default procedure, including font changes
    // and erasing.
    if (!w || msg != LAUNCH_WM_PAINT)
        return defWindowProc(wnd, msg, wp, lp);
    const LaunchDC d = windowDC(wnd);
    if (DeviceContext* c = dc(d); c && c->image)
        drawText(*c->image, c->font, textFromBytes(w->text), c->image->rect(), LAUNCH_DT_CENTER,
                 QApplication::palette().color(QPalette::WindowText));
    releaseDC(d);
    w->dirty = false;
    return 0;
}

// Tasks run later from the event loop, in the order posted. One zero-delay timer serves the whole
// queue, and context_ as its receiver cancels the call if it is destroyed first.
void LaunchHost::post(std::function<void()> task) {
    posted_.push_back(std::move(task));
    if (flushScheduled_)
        return;
    flushScheduled_ = true;
    QTimer::singleShot(0, &context_, [this] { deliverPostedMessages(); });
}

void LaunchHost::deliverPostedMessages() {
    // Cleared before tasks run, so that a post made inside a task's nested event loop can schedule
    // its own delivery.
    flushScheduled_ = false;
    while (!posted_.empty()) {
        // The task leaves the queue before it is called; a nested delivery therefore cannot run it
        // twice. Tasks added meanwhile are picked up by this same loop.
        auto task = std::move(posted_.front());
        posted_.pop_front();
        task();
    }
}

void LaunchHost::invalidate(LaunchWnd wnd, bool erase) {
    HostWindow* w = window(wnd);
    if (!w)
        return;
    w->dirty = true;
    // An erase request sticks: a later call with erase false does not cancel an earlier true.
    w->erase = w->erase || erase;
    if (w->widget)
        w->widget->update();
}

void LaunchHost::paintWindow(LaunchWnd wnd) {
    HostWindow* w = window(wnd);
    // With no pixels to draw on, the window is just marked as drawn. resizeEvent marks it dirty
    // again once it makes a new surface.
    if (!w || w->surface.isNull() || w->surface.size().isEmpty()) {
        if (w)
            w->dirty = false;
        return;
    }
    sendMessage(wnd, LAUNCH_WM_PAINT, 0, 0);
    // The paint handler may have destroyed the window, so the old pointer is not used again.
    if (HostWindow* still = window(wnd))
        still->dirty = false;
}

// Brings the surface up to date before handing it out, so a caller need not wait for Qt to repaint
// the widget.
QImage LaunchHost::clientImage(LaunchWnd wnd) {
    HostWindow* w = window(wnd);
    if (!w)
        return {};
    if (w->dirty)
        paintWindow(wnd);
    return w->surface;
}

void LaunchHost::setWindowPos(LaunchWnd wnd, QRect rect, uint16_t flags) {
    HostWindow* w = window(wnd);
    if (!w)
        return;
    // Starts from the current screen rectangle, so whatever the flags exclude keeps its present
    // value. The rectangle passed in is in screen coordinates too.
    QRect g = screenRect(wnd);
    if (!(flags & LAUNCH_SWP_NOMOVE))
        g.moveTopLeft(rect.topLeft());
    if (!(flags & LAUNCH_SWP_NOSIZE))
        g.setSize(rect.size());
    w->geometry = g;
    if (w->widget) {
        // A dialog is only moved and keeps its size. Other top-level widgets take the whole
        // rectangle.
        if (w->widget->isWindow() && w->kind == WindowKind::Dialog)
            w->widget->move(g.topLeft());
        else if (w->widget->isWindow())
            w->widget->setGeometry(g);
        else
            w->widget->setGeometry(
                QRect(w->widget->parentWidget()->mapFromGlobal(g.topLeft()), g.size()));
    }
    if (flags & LAUNCH_SWP_SHOWWINDOW) {
        if (w->widget)
            w->widget->show();
        else
            sendMessage(wnd, LAUNCH_WM_SHOWWINDOW, 1, 0);
    }
}

QRect LaunchHost::screenRect(LaunchWnd wnd) const {
    HostWindow* w = window(wnd);
    if (!w)
        return {};
    if (!w->widget)
        return w->geometry;
    // A top-level widget is measured with its window frame, a child without one.
    if (w->widget->isWindow())
        return w->widget->frameGeometry();
    return QRect(w->widget->mapToGlobal(QPoint(0, 0)), w->widget->size());
}

QRect LaunchHost::clientRect(LaunchWnd wnd) const {
    HostWindow* w = window(wnd);
    if (!w)
        return {};
    const QSize outer = w->widget ? w->widget->size() : w->geometry.size();
    // The border takes its width from both sides: 100 by 30 with border 1 leaves 98 by 28.
    // Clamping keeps a 1 by 1 window at 0 by 0 instead of a negative size.
    return QRect(QPoint(0, 0), (outer - QSize(2 * w->border, 2 * w->border)).expandedTo({0, 0}));
}

// May register the focused widget as a foreign window, so asking for the focus can add a record.
LaunchWnd LaunchHost::focusWindow() {
    QWidget* focused = QApplication::focusWidget();
    return focused ? foreignWindow(focused) : 0;
}

void LaunchHost::startTimer(LaunchWnd wnd, uint16_t id, int milliseconds) {
    // The tick captures the id and not the record, so a tick for a destroyed window ends in
    // sendMessage with no effect.
    timers_->start(timerKey(wnd, id), milliseconds,
                   [this, wnd, id] { sendMessage(wnd, LAUNCH_WM_TIMER, id, 0); });
}

void LaunchHost::stopTimer(LaunchWnd wnd, uint16_t id) {
    timers_->stop(timerKey(wnd, id));
}

// Stopping an id that is not running does nothing, so both can be stopped without asking first.
void LaunchHost::stopAllTimers(LaunchWnd wnd) {
    for (uint16_t id : {uint16_t(LAUNCH_TIMER_TIP), uint16_t(LAUNCH_TIMER_FLASH)})
        stopTimer(wnd, id);
}

DeviceContext* LaunchHost::dc(LaunchDC handle) {
    auto it = dcs_.find(handle);
    return it == dcs_.end() ? nullptr : it->second.get();
}

// Each call makes a new handle that the caller must give to releaseDC.
LaunchDC LaunchHost::windowDC(LaunchWnd wnd) {
    HostWindow* w = window(wnd);
    if (!w)
        return 0;
    auto d = std::make_unique<DeviceContext>();
    d->wnd = wnd;
    // Points at the surface member inside the record: a resize that replaces the image is seen by
    // an open DC, but the DC must not be drawn on after the window is gone.
    d->image = &w->surface;
    d->font = drawingFont(w->font);
    const LaunchDC handle = nextDC_++;
    dcs_[handle] = std::move(d);
    return handle;
}

// Makes an off-screen picture, filled white, that takes its font from the model DC if there is
// one. Its wnd stays 0, the value for no window.
LaunchDC LaunchHost::pictureDC(LaunchDC like, QSize size) {
    auto d = std::make_unique<DeviceContext>();
    d->picture = std::make_unique<QImage>(size, QImage::Format_RGB32);
    d->picture->fill(Qt::white);
    d->image = d->picture.get();
    if (DeviceContext* model = dc(like))
        d->font = model->font;
    const LaunchDC handle = nextDC_++;
    dcs_[handle] = std::move(d);
    return handle;
}

void LaunchHost::releaseDC(LaunchDC handle) {
    auto it = dcs_.find(handle);
    if (it == dcs_.end())
        return;
    // The window id is read before erasing, which frees the DC and any picture it owns. The update
    // then brings what was drawn to the screen.
    const LaunchWnd wnd = it->second->wnd;
    dcs_.erase(it);
    if (HostWindow* w = window(wnd); w && w->widget)
        w->widget->update();
}

// Reads the palette afresh on each call, so a changed theme shows at the next drawing. An unlisted
// index gives the window background.
QColor LaunchHost::systemColor(int index) const {
    const QPalette palette = QApplication::palette();
    switch (index) {
    case LAUNCH_COLOR_BTNFACE:
        return palette.color(QPalette::Button);
    case LAUNCH_COLOR_BTNSHADOW:
        return palette.color(QPalette::Dark);
    case LAUNCH_COLOR_BTNHIGHLIGHT:
        return palette.color(QPalette::Light);
    case LAUNCH_COLOR_BTNTEXT:
        return palette.color(QPalette::ButtonText);
    default:
        return palette.color(QPalette::Window);
    }
}

bool LaunchHost::isClassRegistered(const QString& name) const {
    return classes_.count(name.toLower()) != 0;
}

// Compares names without regard to case and returns ids, which may go stale once a window is
// destroyed.
std::vector<LaunchWnd> LaunchHost::windowsOfClass(const QString& className) const {
    std::vector<LaunchWnd> found;
    for (const auto& [id, w] : windows_)
        if (w->className.compare(className, Qt::CaseInsensitive) == 0)
            found.push_back(id);
    return found;
}

QRect LaunchHost::windowRect(LaunchWnd wnd) const {
    return screenRect(wnd);
}

QString LaunchHost::windowText(LaunchWnd wnd) const {
    HostWindow* w = window(wnd);
    return w ? textFromBytes(w->text) : QString();
}

LaunchWnd LaunchHost::windowOwner(LaunchWnd wnd) const {
    HostWindow* w = window(wnd);
    return w ? w->owner : 0;
}

} // namespace lumika::launchhost
