#pragma once
// The full-screen window the user is at (a video, a game, a presentation): the active window
// while it is in the full-screen state, and the part of the screen it covers. Windows that stay
// above others leave that layer while such a window lies where they stand, as most window
// managers make them do by themselves and some do not.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QRect>

#include <xcb/xcb.h>

#include <functional>
#include <optional>

class QWidget;

namespace lumika {

// Whether a window standing at `window` leaves the above layer for the active full-screen
// window covering `fullScreen` (none while the active window is not full screen); both in the
// root window's pixels.
bool YieldsToFullScreen(const std::optional<QRect>& fullScreen, const std::optional<QRect>& window);

class FullScreenWatch : public QObject, public QAbstractNativeEventFilter {
public:
    // Calls `changed` whenever the active window changes, goes into or out of full screen, or
    // moves (once for a burst of such news). Off X11 it never does.
    FullScreenWatch(QObject* parent, std::function<void()> changed);

    // Where the active full-screen window lies, none while the active window is not full screen.
    std::optional<QRect> fullScreen() const { return fullScreen_; }
    // Where a window of the program stands, in the same pixels; none while it is not shown.
    std::optional<QRect> standing(const QWidget* window) const;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override;

private:
    void look();

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t activeAtom_ = XCB_ATOM_NONE, stateAtom_ = XCB_ATOM_NONE,
               fullScreenAtom_ = XCB_ATOM_NONE;
    xcb_window_t active_ = XCB_WINDOW_NONE; // another program's, whose changes are heard
    std::optional<QRect> fullScreen_;
    bool lookQueued_ = false;
    std::function<void()> changed_;
};

} // namespace lumika
