/*
 * Shows a host window by copying its surface inside the border. Resizing replaces the surface and
 * marks it dirty; the next paint event asks the host to redraw it first. The record is looked up
 * by id each time, since it may be gone before the widget.
 */
#include "hosted_widget.h"

#include "host_window.h"
#include "launch_host.h"

#include <QPainter>

namespace lumika::launchhost {

HostedWidget::HostedWidget(LaunchHost& host, LaunchWnd wnd, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), host_(host), wnd_(wnd) {
    // paintEvent covers the widget itself, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HostedWidget::paintEvent(QPaintEvent*) {
    HostWindow* w = host_.window(wnd_);
    if (!w)
        return;
    if (w->dirty)
        host_.paintWindow(wnd_);
    QPainter p(this);
    if (w->border > 0) {
        p.setPen(Qt::black);
        // drawRect's outline reaches one pixel past the rectangle's size, hence the reduction.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    p.drawImage(w->border, w->border, w->surface);
}

void HostedWidget::resizeEvent(QResizeEvent*) {
    HostWindow* w = host_.window(wnd_);
    if (!w)
        return;
    const QSize client = size() - QSize(2 * w->border, 2 * w->border);
    w->surface = QImage(client.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    w->surface.fill(Qt::white);
    // The class redraws the whole window when its size changes.
    w->dirty = w->erase = true;
}

} // namespace lumika::launchhost
