/*
 * Checks the rules of a panel as plain tables: which state the button leads to, which controls a
 * state shows and where they lie, what role a slot has, and what a release on it starts. The
 * functions under test take a state number, a control or a role and answer directly, so no window
 * is opened and the tests can run in any order. The loops print the row's input on a failure, as
 * their rows share one assertion.
 */
#include "main/panel_chain.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace lumika;

namespace {

// Turns a state's list into yes or no, so that a row can also claim a control is absent. The order
// of the list plays no part.
bool Shows(int state, PanelControl c) {
    const std::vector<PanelControl> shown = ControlsShownIn(state);
    return std::find(shown.begin(), shown.end(), c) != shown.end();
}

TEST(PanelChain, TheButtonStepsRoundTheChainAndADropGoesOnAsCompact) {
    // State 10 stands outside the ring: 5 returns to 0, and 10 goes on to 1 just as 0 does.
    const std::pair<int, int> steps[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {10, 1}};
    for (const auto& [from, to] : steps)
        EXPECT_EQ(NextPanelState(from), to) << from;
}

TEST(PanelChain, EachStateShowsItsControls) {
    using C = PanelControl;
    struct Case {
        int state;
        C control;
        // The false rows catch a state that shows too much: 10 shares Slot3 with state 1 but must
        // not bring its TarotIcon along.
        bool shown;
    } cases[] = {
        {0, C::Menu, true},          {0, C::Slot1, false},       {1, C::TarotIcon, true},
        {1, C::Slot3, true},         {1, C::CalendarIcon, true}, {1, C::UnpackIcon, false},
        {2, C::Launcher5, true},     {2, C::Slot1, false},       {3, C::CdPlayer, true},
        {3, C::CdSwitch, true},      {4, C::Slot1, true},        {4, C::Slot2, false},
        {4, C::CopyPlate, true},     {4, C::FileList, true},     {5, C::ExitIcon, true},
        {5, C::SystemReadout, true}, {5, C::Slot1, false},       {10, C::Slot3, true},
        {10, C::TarotIcon, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shows(c.state, c.control), c.shown)
            << c.state << " " << static_cast<int>(c.control);
    // Numbers between and beyond the states in use, negative ones included, give an empty list and
    // not some other state's controls.
    for (int state : {6, 7, 9, 11, -1})
        EXPECT_TRUE(ControlsShownIn(state).empty()) << state;
}

TEST(PanelChain, ControlsLieAtTheirPlaces) {
    using C = PanelControl;
    // A place does not identify a control: ComposerIcon and UnpackIcon both lie at {96, 96}. A
    // coordinate may be negative, as for PanelButton.
    const std::pair<C, PanelPoint> places[] = {
        {C::PanelButton, {87, -5}}, {C::Slot1, {0, 96}},        {C::Slot2, {32, 96}},
        {C::Slot3, {64, 96}},       {C::TarotIcon, {60, 3}},    {C::ComposerIcon, {96, 96}},
        {C::UnpackIcon, {96, 96}},  {C::Launcher1, {0, 104}},   {C::Launcher5, {96, 104}},
        {C::CdSwitch, {106, 108}},  {C::CopyText, {36, 101}},   {C::FileList, {121, 23}},
        {C::UserReadout, {0, 82}},  {C::RestartIcon, {80, 96}},
    };
    for (const auto& [control, at] : places)
        EXPECT_EQ(PlaceOf(control), at) << static_cast<int>(control);
}

TEST(PanelChain, SlotsShowTheirStatesRoleOrTheirClipboardText) {
    // Slots count from 1. Having no role is nullopt, as for slot 2 in state 1, and differs from
    // SlotRole::Empty.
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
        // These two flags decide what Burn starts: compact alone is enough for Burn, the
        // kept-files panel without compact gives DeleteKeptFile, and with neither nothing happens.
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
    for (const Case& c : cases)
        EXPECT_EQ(SlotReleaseAction(c.role, c.keptFilesPanel, c.compact), c.action)
            << static_cast<int>(c.role) << c.keptFilesPanel << c.compact;
}

} // namespace
