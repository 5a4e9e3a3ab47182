/*
 * Holds the panel's state functions to fixed answers: which state follows which, what a state
 * shows and has in its picture, and what releasing a slot starts. States are plain ints, 0 to 5 in
 * a ring with 10 beside it. The functions need no set-up and the tests share nothing, so they can
 * run in any order. Pictured controls are checked for a row in the place table and, the panel
 * button aside, for a point inside the picture's frame.
 */
#include "main/panel_chain.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace lumika;

namespace {

bool Shows(int state, PanelControl c) {
    const std::vector<PanelControl> shown = ControlsShownIn(state);
    return std::find(shown.begin(), shown.end(), c) != shown.end();
}

TEST(PanelChain, TheButtonStepsRoundTheChainAndADropGoesOnAsCompact) {
    // 5 wraps to 0. State 10 enters the ring at 1, as 0 does, and no step here leads to 10.
    const std::pair<int, int> steps[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {10, 1}};
    for (const auto& [from, to] : steps)
        EXPECT_EQ(NextPanelState(from), to) << from;
}

TEST(PanelChain, EachStateShowsItsControls) {
    using C = PanelControl;
    // The false rows matter as much as the true ones, since a list that held every control would
    // pass all the true rows. Slot1, for one, is shown in 4 but not in 0, 2 or 5.
    struct Case {
        int state;
        C control;
        bool shown;
    } cases[] = {
        {0, C::Menu, true},          {0, C::Slot1, false},       {1, C::TarotIcon, true},
        {1, C::Slot3, true},         {1, C::CalendarIcon, true}, {1, C::UnpackIcon, false},
        {2, C::Launcher5, true},     {2, C::Slot1, false},       {3, C::CdPlayer, true},
        {3, C::CdSwitch, true},      {4, C::Slot1, true},        {4, C::Slot2, false},
        {4, C::CopyPlate, true},     {4, C::FileList, true},     {5, C::ExitIcon, true},
        {5, C::SystemReadout, true}, {5, C::Slot1, false},       {10, C::Slot3, true},
        {10, C::TarotIcon, false},   {5, C::ExitStar, true},     {5, C::ExitTime, true},
        {10, C::UnpackIcon, false}, // only for a drop that holds an archive
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shows(c.state, c.control), c.shown)
            << c.state << " " << static_cast<int>(c.control);
    // An int that is no state gives an empty list, not an error.
    for (int state : {6, 7, 9, 11, -1})
        EXPECT_TRUE(ControlsShownIn(state).empty()) << state;
}

TEST(PanelChain, EveryControlLiesAtItsOneRowOfThePlaceTable) {
    std::set<PanelControl> rows;
    std::set<std::string> names;
    for (const PanelPlace& row : PanelPlaces()) {
        // insert().second is false for a value already in the set, so a control with two rows, or
        // a form name used twice, fails at the row that repeats it.
        EXPECT_TRUE(rows.insert(row.control).second) << row.formName;
        EXPECT_TRUE(names.insert(row.formName).second) << row.formName;
        EXPECT_FALSE(std::string(row.formName).empty());
        EXPECT_EQ(PlaceOf(row.control), row.at) << row.formName;
        EXPECT_STREQ(FormNameOf(row.control), row.formName);
    }
    for (int state : {0, 1, 2, 3, 4, 5, 10})
        for (PanelControl c : ControlsPicturedIn(state))
            EXPECT_TRUE(rows.count(c)) << state << " " << static_cast<int>(c);
}

TEST(PanelChain, EachStatesPictureHoldsTheControlsItShows) {
    using C = PanelControl;
    // `pictured` is a minimum: ControlsPicturedIn may hold further controls. State 10 is written
    // out by hand because its picture holds UnpackIcon, which ControlsShownIn(10) leaves out.
    const struct {
        int state;
        bool character; // her whole picture in a border, or the strip of a row of controls
        std::vector<C> pictured;
    } cases[] = {
        {0, true, ControlsShownIn(0)},
        {1, true, ControlsShownIn(1)},
        {2, false, ControlsShownIn(2)},
        {3, false, ControlsShownIn(3)},
        {4, true, ControlsShownIn(4)},
        {5, true, ControlsShownIn(5)},
        {10, true, {C::Slot1, C::Slot2, C::Slot3, C::UnpackIcon}},
    };
    for (const auto& c : cases) {
        const PanelPictureFrame frame = PictureFrameOf(c.state);
        EXPECT_EQ(frame.character, c.character) << c.state;
        if (c.character) {
            EXPECT_EQ(frame.origin, (PanelPoint{1, 1})) << c.state; // inside the border
        }
        const std::vector<C> pictured = ControlsPicturedIn(c.state);
        for (C control : c.pictured) {
            EXPECT_NE(std::find(pictured.begin(), pictured.end(), control), pictured.end())
                << c.state << " " << FormNameOf(control);
            if (control == C::PanelButton)
                continue; // it sticks out above her picture
            const PanelPoint at = PlaceInPicture(c.state, control);
            // Width and height are exclusive bounds: in a frame 100 wide, x runs from 0 to 99.
            EXPECT_TRUE(at.x >= 0 && at.x < frame.width && at.y >= 0 && at.y < frame.height)
                << c.state << " " << FormNameOf(control) << " at " << at.x << "," << at.y;
        }
    }
    EXPECT_EQ(PictureFrameOf(6).width, 0);
}

TEST(PanelChain, SlotsShowTheirStatesRoleOrTheirClipboardText) {
    // Slots count from 1. The nullopt for state 1 means that the state sets no role;
    // ClipSlotRole's bool decides between Full and Empty instead.
    EXPECT_EQ(SlotRoleIn(10, 1), SlotRole::Burn);
    EXPECT_EQ(SlotRoleIn(10, 2), SlotRole::Keep);
    EXPECT_EQ(SlotRoleIn(10, 3), SlotRole::View);
    EXPECT_EQ(SlotRoleIn(4, 1), SlotRole::Burn);
    EXPECT_EQ(SlotRoleIn(1, 2), std::nullopt);
    EXPECT_EQ(ClipSlotRole(true), SlotRole::Full);
    EXPECT_EQ(ClipSlotRole(false), SlotRole::Empty);
}

TEST(PanelChain, AStepLeavesThePanelButtonTheReadOutsAndTheWidePartAlone) {
    using C = PanelControl;
    for (C c : {C::PanelButton, C::SystemReadout, C::GdiReadout, C::UserReadout, C::ListTitle,
                C::FileList})
        EXPECT_FALSE(StepHides(c)) << static_cast<int>(c);
    for (C c : {C::Slot1, C::Launcher3, C::CdPlayer, C::CopyPlate, C::Menu})
        EXPECT_TRUE(StepHides(c)) << static_cast<int>(c);
}

TEST(SlotRole, AReleaseStartsWhatTheRoleStandsFor) {
    struct Case {
        SlotRole role;
        bool keptFilesPanel, compact;
        SlotAction action;
    } cases[] = {
        {SlotRole::Empty, false, true, SlotAction::Clip},
        {SlotRole::Full, false, false, SlotAction::Clip},
        {SlotRole::Burn, false, true, SlotAction::Burn},
        {SlotRole::Burn, true, false, SlotAction::DeleteKeptFile},
        {SlotRole::Burn, true, true, SlotAction::Burn},   // the kept-files panel before it widened
        {SlotRole::Burn, false, false, SlotAction::None}, // the first-line view is open
        {SlotRole::Keep, false, true, SlotAction::Keep},
        {SlotRole::Keep, false, false, SlotAction::None},
        {SlotRole::View, false, false, SlotAction::View},
        {SlotRole::Burning, false, true, SlotAction::None},
    };
    // Burn has all four pairs of flags in the table: compact gives Burn either way, wide gives
    // DeleteKeptFile with the kept-files panel and None without it. A failure prints the role's
    // number and then a 0 or 1 for each flag, run together.
    for (const Case& c : cases)
        EXPECT_EQ(SlotReleaseAction(c.role, c.keptFilesPanel, c.compact), c.action)
            << static_cast<int>(c.role) << c.keptFilesPanel << c.compact;
}

} // namespace
