// Ending the session from the management panel with the whole program around it: the other
// windows stay open until the system has agreed.
#include "app_rig.h"
#include "core/form_names.h"
#include "core/profile_file.h"

#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

struct SessionRig : AppRig {
    MainWindow* w = nullptr;
    SessionRig() {
        ini("[pach]\nTS4=0\n"); // quiet: only what the exit does matters here
        w = start();
        forms.show(FormName::Calculator);
        forms.show(FormName::Calendar);
    }
    bool open(const char* name) {
        Form* f = forms.find(name);
        return f && f->isVisible();
    }
    void exitIconYes() {
        dialogs.boxAnswers.push_back(Box::Yes);
        w->clock().timedExit().exitIconReleased(true);
        scheduler.advance(100); // a refusal is told from the event loop
    }
};

TEST(SessionEnd, ARefusalIsToldAndEveryWindowStaysOpenAndUsable) {
    SessionRig r;
    r.system.sessionAnswer = Error{SessionInhibited, "Operation inhibited"};
    r.exitIconYes();
    EXPECT_EQ(r.system.sessionEnds, std::vector<SessionEnd>{SessionEnd::PowerOff});
    EXPECT_EQ(r.quits, 0);
    EXPECT_EQ(r.dialogs.asked.back().title, "注意");
    EXPECT_NE(r.dialogs.asked.back().text.find("ほかのプログラムが終了を止めています"),
              std::string::npos);
    EXPECT_TRUE(r.open(FormName::Calculator));
    EXPECT_TRUE(r.open(FormName::Calendar));
    EXPECT_TRUE(r.w->isVisible());
    // The settings were saved before asking, whatever the answer.
    EXPECT_TRUE(ProfileFile::Load(r.state.SettingsPath).hasKey("Sample_FormPos", "FormLeft"));
    // Asked again, and agreed this time: everything closes and the program ends.
    r.system.sessionAnswer = Status::ok();
    r.exitIconYes();
    EXPECT_EQ(r.quits, 1);
    EXPECT_FALSE(r.open(FormName::Calculator));
    EXPECT_FALSE(r.open(FormName::Calendar));
}

TEST(SessionEnd, ARefusedRestartLeavesTheWindowsToo) {
    SessionRig r;
    r.system.sessionAnswer = Error{SessionNoService, "logind is not reachable"};
    r.dialogs.boxAnswers.push_back(Box::Yes);
    r.w->clock().timedExit().restartIconReleased();
    r.scheduler.advance(100);
    EXPECT_EQ(r.quits, 0);
    EXPECT_EQ(r.dialogs.asked.back().text.rfind("システムがリスタートを許可しませんでした。", 0),
              0u);
    EXPECT_TRUE(r.open(FormName::Calculator));
}

} // namespace
