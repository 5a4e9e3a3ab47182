#include "workspaces.h"

#include "x11_atom.h"
#include "x11_properties.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace lumika {
namespace {

// _NET_WM_DESKTOP of a window on every workspace.
constexpr std::uint32_t EveryDesktop = 0xFFFFFFFF;
// The first word of a _NET_WM_STATE request, and the last: the request comes from a program.
constexpr std::uint32_t Remove = 0, Add = 1, FromProgram = 1;

struct Atoms {
    xcb_atom_t desktop, currentDesktop, state, sticky, skipTaskbar, skipPager;
};

const Atoms& atoms(xcb_connection_t* c) {
    static const Atoms made{AtomNamed(c, "_NET_WM_DESKTOP"),
                            AtomNamed(c, "_NET_CURRENT_DESKTOP"),
                            AtomNamed(c, "_NET_WM_STATE"),
                            AtomNamed(c, "_NET_WM_STATE_STICKY"),
                            AtomNamed(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                            AtomNamed(c, "_NET_WM_STATE_SKIP_PAGER")};
    return made;
}

// What a window asks of the workspaces and the task list, applied each time it is shown: Qt
// maps a window right after its show event, and a window manager reads these as it takes the
// window on (and drops them when the window is hidden).
class WorkspacePlace : public QObject {
public:
    static constexpr const char* Name = "lumika-workspace-place";

    WorkspacePlace(QWidget* window, xcb_connection_t* c)
        : QObject(window), window_(window), c_(c), atoms_(atoms(c)) {
        setObjectName(Name); // found by its name: the class has no meta-object of its own
        window->installEventFilter(this);
    }

    Workspaces where = Workspaces::Current;
    bool offTaskList = false;

    // The window is open: the window manager is asked for what it is not yet.
    void askOfShown() {
        const xcb_window_t w = id();
        const std::vector<std::uint32_t> states = ListProperty(c_, w, atoms_.state, XCB_ATOM_ATOM);
        const bool sticky = std::find(states.begin(), states.end(), atoms_.sticky) != states.end();
        const std::optional<std::uint32_t> on =
            ValueProperty(c_, w, atoms_.desktop, XCB_ATOM_CARDINAL);
        if (where == Workspaces::Every) {
            if (!sticky)
                AskWindowManager(c_, w, atoms_.state, {Add, atoms_.sticky, 0, FromProgram});
            if (on != EveryDesktop)
                AskWindowManager(c_, w, atoms_.desktop, {EveryDesktop, FromProgram});
        } else {
            if (sticky)
                AskWindowManager(c_, w, atoms_.state, {Remove, atoms_.sticky, 0, FromProgram});
            if (const auto current = currentDesktop(); current && on != current)
                AskWindowManager(c_, w, atoms_.desktop, {*current, FromProgram});
        }
        if (offTaskList)
            AskWindowManager(c_, w, atoms_.state,
                             {Add, atoms_.skipTaskbar, atoms_.skipPager, FromProgram});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A spontaneous show is one the window system made (a minimised window restored): the
        // window is mapped already.
        if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous() &&
            window_->isWindow() && window_->internalWinId() != 0)
            setBeforeMap();
        return false;
    }

private:
    xcb_window_t id() const { return static_cast<xcb_window_t>(window_->internalWinId()); }

    std::optional<std::uint32_t> currentDesktop() const {
        return ValueProperty(c_, RootWindow(c_), atoms_.currentDesktop, XCB_ATOM_CARDINAL);
    }

    void setBeforeMap() {
        const xcb_window_t w = id();
        // Qt adds its own states to those it finds on the window as it maps it.
        SetListProperty(
            c_, w, atoms_.state, XCB_ATOM_ATOM,
            StatesToShowWith(ListProperty(c_, w, atoms_.state, XCB_ATOM_ATOM), atoms_.sticky,
                             where == Workspaces::Every,
                             offTaskList
                                 ? std::vector<std::uint32_t>{atoms_.skipTaskbar, atoms_.skipPager}
                                 : std::vector<std::uint32_t>{}));
        // Told outright: a window manager would put a dialog on the workspace of the program's
        // other windows, which may be one the user has left.
        const std::optional<std::uint32_t> desktop =
            where == Workspaces::Every ? std::optional(EveryDesktop) : currentDesktop();
        if (desktop)
            SetListProperty(c_, w, atoms_.desktop, XCB_ATOM_CARDINAL, {*desktop});
    }

    QWidget* window_;
    xcb_connection_t* c_;
    const Atoms& atoms_;
};

// The window's place, made at the first word about it; none off X11.
WorkspacePlace* placeOf(QWidget* window) {
    if (auto* place = window->findChild<QObject*>(WorkspacePlace::Name, Qt::FindDirectChildrenOnly))
        return static_cast<WorkspacePlace*>(place);
    xcb_connection_t* c = QtX11Connection();
    return c ? new WorkspacePlace(window, c) : nullptr;
}

bool shown(const QWidget* window) {
    return window->isVisible() && window->internalWinId() != 0;
}

} // namespace

void SetWorkspaces(QWidget* window, Workspaces where) {
    WorkspacePlace* place = placeOf(window);
    if (!place || place->where == where)
        return;
    place->where = where;
    if (shown(window))
        place->askOfShown();
}

void BringToCurrentWorkspace(QWidget* window) {
    WorkspacePlace* place = placeOf(window);
    if (place && place->where == Workspaces::Current && shown(window))
        place->askOfShown();
}

void KeepOffTaskList(QWidget* window) {
    WorkspacePlace* place = placeOf(window);
    if (!place || place->offTaskList)
        return;
    place->offTaskList = true;
    if (shown(window))
        place->askOfShown();
}

std::vector<std::uint32_t> StatesToShowWith(std::vector<std::uint32_t> have, std::uint32_t sticky,
                                            bool everyWorkspace,
                                            const std::vector<std::uint32_t>& skips) {
    const auto add = [&have](std::uint32_t state) {
        if (std::find(have.begin(), have.end(), state) == have.end())
            have.push_back(state);
    };
    if (everyWorkspace)
        add(sticky);
    else
        std::erase(have, sticky);
    for (std::uint32_t skip : skips)
        add(skip);
    return have;
}

} // namespace lumika
