// A Qt widget that shows a host window: its one-pixel border and its drawn client area.
#pragma once

#include "launch/launch.h"

#include <QWidget>

namespace lumika::launchhost {

class LaunchHost;

class HostedWidget : public QWidget {
public:
    HostedWidget(LaunchHost& host, LaunchWnd wnd, QWidget* parent, Qt::WindowFlags flags = {});
    LaunchWnd wnd() const { return wnd_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    LaunchHost& host_;
    LaunchWnd wnd_;
};

} // namespace lumika::launchhost
