// The host's records of windows, drawing surfaces and control instances.
#pragma once

#include "launch/launch.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lumika::launchhost {

class LaunchButton;
class LaunchHost;

enum class WindowKind {
    Button,  // a control instance; its messages go to the model's control procedure
    Static,  // the system's static text window
    Class,   // a window of a class the library registered
    Dialog,  // a dialog run from a template
    Foreign, // a window of the application, known so that the library can name it
};

struct HostWindow {
    LaunchWnd id = 0;
    WindowKind kind = WindowKind::Foreign;
    QString className;
    LaunchWndProc proc = nullptr;
    LaunchDlgProc dialogProc = nullptr;
    LaunchControl* control = nullptr;
    QPointer<QWidget> widget;
    QImage surface; // the client area as last drawn
    int border = 0; // pixels of the one-pixel border style around the client area
    QFont font;
    std::string text;
    LaunchWnd owner = 0;
    bool dirty = true;
    bool erase = true;
    QRect geometry; // windows without a widget
    uint16_t controlId = 0;
};

struct DeviceContext {
    LaunchWnd wnd = 0;
    QImage* image = nullptr;
    std::unique_ptr<QImage> picture; // an off-screen picture owns its image
    QFont font;
    int bkMode = LAUNCH_OPAQUE;
};

// Stand-ins for the system's own window procedures; the host recognises them when they are
// called through it.
LaunchResult systemStaticProc(LaunchWnd, uint16_t, LaunchWParam, LaunchLParam);
LaunchResult systemDefaultProc(LaunchWnd, uint16_t, LaunchWParam, LaunchLParam);

// Stock brushes and fonts have fixed handles.
constexpr LaunchObject stockObject(int index) {
    return LaunchObject(0x100 + index);
}

inline std::uint64_t timerKey(LaunchWnd wnd, uint16_t id) {
    return (std::uint64_t(wnd) << 16) | id;
}

} // namespace lumika::launchhost

// One control instance; the library holds it as an opaque pointer.
struct LaunchControl {
    lumika::launchhost::LaunchHost* host = nullptr;
    LaunchWnd wnd = 0;
    std::vector<std::uint8_t> data; // the model's instance record
    std::map<int, std::string> texts;
    std::map<int, int32_t> numbers;
    lumika::launchhost::LaunchButton* button = nullptr;
    bool pushed = false;   // shown pressed
    bool captured = false; // the left mouse button went down on it
    bool spaceDown = false;
};
