/*
 * Checks how a window's list of state atoms is worked out before it is shown. StatesToShowWith
 * takes the states it has, the atom for every workspace, whether that is wanted, and the atoms
 * that keep it off the task list, and returns the new list. It works on plain numbers, so no
 * window manager is needed.
 */
#include "ui/workspaces.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lumika;

namespace {

// Stand-ins for the window manager's atoms.
constexpr std::uint32_t Above = 11, Modal = 12, Sticky = 20, SkipTaskbar = 21, SkipPager = 22;
const std::vector<std::uint32_t> Skips{SkipTaskbar, SkipPager};

// One row: the states held before, the two wishes, and the exact list expected, order included.
struct Case {
    const char* what;
    std::vector<std::uint32_t> have;
    bool everyWorkspace;
    bool offTaskList;
    std::vector<std::uint32_t> expected;
};

class States : public ::testing::TestWithParam<Case> {};

TEST_P(States, AddWhatTheWindowAsksAndKeepTheRestInOrder) {
    const Case& c = GetParam();
    // Wanting the task list is expressed by passing no skip atoms at all, not by a flag.
    EXPECT_EQ(StatesToShowWith(c.have, Sticky, c.everyWorkspace,
                               c.offTaskList ? Skips : std::vector<std::uint32_t>{}),
              c.expected)
        << c.what;
}

// Sticky is taken out when no longer wanted, while the other states keep their order. Missing ones
// are added at the end: {Sticky, SkipPager} with both wishes lacks only SkipTaskbar, so that comes
// last, although Skips names it first.
INSTANTIATE_TEST_SUITE_P(
    WorkspaceStates, States,
    ::testing::Values(Case{"a plain window gets nothing", {}, false, false, {}},
                      Case{"her window on every workspace", {}, true, false, {Sticky}},
                      Case{"a note kept above, off the task list",
                           {},
                           true,
                           true,
                           {Sticky, SkipTaskbar, SkipPager}},
                      Case{"a pop-up on the current workspace, off the task list",
                           {},
                           false,
                           true,
                           {SkipTaskbar, SkipPager}},
                      Case{"states of its own are kept before what is added",
                           {Modal, Above},
                           true,
                           false,
                           {Modal, Above, Sticky}},
                      Case{"a note no longer kept above leaves every workspace",
                           {Sticky, Above, SkipTaskbar, SkipPager},
                           false,
                           true,
                           {Above, SkipTaskbar, SkipPager}},
                      Case{"shown again: nothing twice",
                           {Sticky, SkipPager},
                           true,
                           true,
                           {Sticky, SkipPager, SkipTaskbar}}));

} // namespace
