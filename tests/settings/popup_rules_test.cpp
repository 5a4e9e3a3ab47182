// The pop-ups' rules: their messages and captions, and the two walks step by step.

#include "settings/popup_kinds.h"
#include "settings/popup_walk.h"

#include <gtest/gtest.h>

using namespace lumika;

namespace {

TEST(PopupMessage, CallsShowTheAnnouncedEntrysMessage) {
    SharedState s;
    s.reminders[ReminderKind::Weekly].entry(4).message = "会議です";
    s.reminders[ReminderKind::Annual].entry(20).message = "誕生日";
    s.CurrentCallIndex = 4;
    EXPECT_EQ(PopupMessage(PopupKind::WeeklyCall, s), "会議です");
    s.CurrentCallIndex = 20;
    EXPECT_EQ(PopupMessage(PopupKind::AnnualCall, s), "誕生日");
    for (int outside : {0, -1, 21})
        for (PopupKind k : {PopupKind::WeeklyCall, PopupKind::AnnualCall}) {
            s.CurrentCallIndex = outside;
            EXPECT_EQ(PopupMessage(k, s), "") << outside;
        }
    EXPECT_EQ(PopupMessage(PopupKind::Alarm, s), "りん♪ りん♪ りん♪");
    EXPECT_EQ(PopupMessage(PopupKind::Break, s), "♪♪休憩なさってね♪♪");
    EXPECT_EQ(PopupCaption("14:05:09"), "★★★ 14:05:09 ★★★");
}

TEST(PopupWalk, ProcessionCarriesTheOkButtonLeftThenBackRight) {
    PopupWalk w(4);
    EXPECT_EQ(w.okLeft(), 3120);
    w.step();
    EXPECT_EQ(w.okLeft(), 3120); // the first step leaves it where it opened
    EXPECT_EQ(w.walker(), Pose::FacingRight);
    EXPECT_EQ(w.follower(), Pose::FacingLeft);
    EXPECT_EQ(w.followerLeft(), 2640 + 1200);
    for (int n = 1; n <= 52; ++n) {
        w.step();
        EXPECT_EQ(w.okLeft(), 3120 - 60 * n) << n;
        EXPECT_EQ(w.walkerLeft(), 2640 - 60 * n) << n;
    }
    EXPECT_EQ(w.walkerLeft(), -480);
    EXPECT_EQ(w.walker(), Pose::FacingViewer);
    w.step();
    EXPECT_EQ(w.walkerLeft(), -420); // back to the right
    EXPECT_EQ(w.okLeft(), 60);
    EXPECT_EQ(w.follower(), Pose::FacingLeft);
}

TEST(PopupWalk, CarryWalkTakesTheObjectRightAndRunsBackWithoutIt) {
    for (int kind : {1, 2, 3}) {
        PopupWalk w(kind);
        EXPECT_EQ(w.walker(), Pose::None); // nothing shows before the first step
        w.step();
        EXPECT_EQ(w.walker(), Pose::FacingRight);
        EXPECT_EQ(w.follower(), Pose::Carried);
        EXPECT_EQ(w.walkerLeft(), -480);
        EXPECT_EQ(w.followerLeft(), -420 + 360);
        EXPECT_EQ(w.okLeft(), 3120);
        int steps = 1;
        while (w.walker() == Pose::FacingRight && steps < 200) {
            w.step();
            ++steps;
        }
        // Turned on reaching 3000; the object stays where it was put down.
        EXPECT_EQ(w.walkerLeft(), 3000) << kind;
        EXPECT_EQ(w.walker(), Pose::FacingLeft);
        EXPECT_EQ(w.followerLeft(), 3000 + 360);
        w.step();
        EXPECT_EQ(w.walkerLeft(), 2760); // four times as fast
        EXPECT_EQ(w.followerLeft(), 3360);
        while (w.walker() == Pose::FacingLeft && steps < 400) {
            w.step();
            ++steps;
        }
        EXPECT_EQ(w.walkerLeft(), -600); // 3000 − 15 × 240, the first value at or below −480
        EXPECT_EQ(w.followerLeft(), -540 + 360); // picked up again: it jumps to the mouse
        EXPECT_EQ(w.okLeft(), 3120);
    }
}

} // namespace
