#pragma once
// Which workspaces the program's windows are on, and which of them the task list and the pager
// show. She goes with the user to every workspace (so do the notes kept above beside her); every
// other window opens on the workspace the user is on as it is shown, and stays there as an
// ordinary window does. Off X11, or under a window manager without workspaces, nothing changes.

#include <cstdint>
#include <vector>

class QWidget;

namespace lumika {

enum class Workspaces { Current, Every };

// The window is on `where` from now on: at once when it is shown, else from its next showing.
// A window that is not told is on the current workspace.
void SetWorkspaces(QWidget* window, Workspaces where);

// A window shown again while it is open may stand on a workspace the user has left: it comes to
// the current one, unless it is on every one.
void BringToCurrentWorkspace(QWidget* window);

// The window is left out of the task list and the pager.
void KeepOffTaskList(QWidget* window);

// The window manager's states a window is shown with: those it has already, in their order,
// with `sticky` for a window on every workspace (and without it for one on the current
// workspace), and with `skips` (the task list's and the pager's) for one kept off the task
// list; none twice.
std::vector<std::uint32_t> StatesToShowWith(std::vector<std::uint32_t> have, std::uint32_t sticky,
                                            bool everyWorkspace,
                                            const std::vector<std::uint32_t>& skips);

} // namespace lumika
