// Form3 … Form6 on the offscreen platform with virtual time: what each shows, the walks, the
// chirp, the sound icon and the ways they close.

#include "core/form_names.h"
#include "named_child.h"
#include "rig.h"
#include "settings/popup_window.h"
#include "ui/drawn_title_bar.h"
#include "ui/window_ops.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using namespace lumika;
using namespace lumika::testing;

namespace {

// Checks the four pop-up windows from opening to closing on virtual time. A test first sets what
// the opening reads, such as the call index, the messages, the random draws or the settings text.
// It then opens a window through the rig, moves the scheduler by 500 ms walk steps or up to the 59
// s limit, and reads positions, pictures, texts and played sounds back. The EachPopup tests run
// once for each row of PopupRows, while the others pick their kinds. The windows share one state:
// the current call index, which goes back to 0 when one closes, and a sound switch for each kind.
const std::vector<PopupKind> AllKinds = [] {
    std::vector<PopupKind> kinds;
    for (const PopupRow& r : PopupRows)
        kinds.push_back(r.kind);
    return kinds;
}();

struct Popups : Rig {
    explicit Popups(const std::string& ini = "") : Rig(ini) {}

    // Shows the kind through the popups port and then looks the window up by its form name, so a
    // kind that is already open gives back the window it has.
    PopupWindow* open(PopupKind kind) {
        popups.show(kind);
        return find(kind);
    }
    PopupWindow* find(PopupKind kind) const {
        return forms.find<PopupWindow>(RowOf(kind).formName);
    }
    bool isOpen(PopupKind kind) const { return find(kind) != nullptr; }
    // Counts the entries for FA.WAV with its full path in the program folder and the "sync:" mark,
    // so the same sound played in another way does not count as a chirp.
    int chirps() const {
        int n = 0;
        for (const auto& p : sound.played)
            n += p == "sync:" + state.ProgramDir + "FA.WAV";
        return n;
    }
    // Converts the button's pixel position back to twips, the unit in which the walk's own
    // positions are given, so 3120 and steps of 60 can be compared directly.
    static int okLeftTwips(QWidget* w) { return TwipsX(NamedChild(w, "Command1")->x()); }
};

class EachPopup : public ::testing::TestWithParam<PopupKind> {};

TEST_P(EachPopup, ClosesItselfAfter59SecondsWithSelfClosingOn) {
    Popups p;
    p.state.CurrentCallIndex = 7;
    p.open(GetParam());
    // One millisecond short of 59 s the window and the index must be untouched; the next
    // millisecond closes the one and resets the other.
    p.scheduler.advance(58999);
    EXPECT_TRUE(p.isOpen(GetParam()));
    EXPECT_EQ(p.state.CurrentCallIndex, 7);
    p.scheduler.advance(1);
    EXPECT_FALSE(p.isOpen(GetParam()));
    EXPECT_EQ(p.state.CurrentCallIndex, 0);
}

TEST_P(EachPopup, StaysUntilOkWithSelfClosingOff) {
    // TS9=0 switches self-closing off. The ten minutes below are more than ten times the 59 s, so
    // a timer started in spite of it would show.
    Popups p("[pach]\nTS9=0\n");
    p.state.CurrentCallIndex = 3;
    PopupWindow* w = p.open(GetParam());
    p.scheduler.advance(10 * 60 * 1000);
    ASSERT_TRUE(p.isOpen(GetParam()));
    NamedChild<QPushButton>(w, "Command1")->click();
    EXPECT_FALSE(p.isOpen(GetParam()));
    EXPECT_EQ(p.state.CurrentCallIndex, 0);
}

TEST_P(EachPopup, OpensAtItsPlaceWithItsCaptionSizeAndColours) {
    Popups p;
    p.state.reminders[ReminderKind::Weekly].entry(2).message = "週の呼出";
    p.state.reminders[ReminderKind::Annual].entry(2).message = "年の呼出";
    // Index 2 has a different message in the weekly and the annual table, so one test body serves
    // the four kinds and a call that read the wrong table would fail.
    p.state.CurrentCallIndex = 2;
    PopupWindow* w = p.open(GetParam());
    const PopupLook& look = RowOf(GetParam()).look;
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), "★★★ 14:05:09 ★★★");
    EXPECT_EQ(OuterSize(w), QSize(270, 100));
    EXPECT_EQ(DrawnTitleHeight(w), DrawnTitleBar::Height); // our own title bar, no buttons
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(WindowPosTwips(w), QPoint(look.left, look.top));
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(look.back.r, look.back.g, look.back.b));
    auto* label = NamedChild<QLabel>(w, "Label1");
    EXPECT_EQ(label->text().toStdString(), PopupMessage(GetParam(), p.state));
    EXPECT_EQ(label->palette().color(QPalette::Window),
              QColor(look.labelBack.r, look.labelBack.g, look.labelBack.b));
    // Holds for both walks, as each has the button at 3120 at first; that is why no random draw is
    // fixed here.
    EXPECT_EQ(Popups::okLeftTwips(w), 3120);
    EXPECT_TRUE(NamedChild<QWidget>(w, "Image9")->isVisible());
    // The sound-off icon has a name that depends on the kind, so it comes from the row's look,
    // while the sound-on icon is Image9 in each window.
    EXPECT_FALSE(NamedChild<QWidget>(w, look.soundOffIcon)->isVisible());
}

// The form name becomes the end of the test's name, so a failure tells which window it was.
INSTANTIATE_TEST_SUITE_P(Popups, EachPopup, ::testing::ValuesIn(AllKinds),
                         [](const auto& info) { return std::string(RowOf(info.param).formName); });

TEST(Popups, MessagesAndColoursOfTheFourKinds) {
    Popups p;
    p.state.reminders[ReminderKind::Weekly].entry(5).message = "会議です";
    p.state.reminders[ReminderKind::Annual].entry(5).message = "誕生日";
    p.state.CurrentCallIndex = 5;
    const struct {
        PopupKind kind;
        const char* message;
        QColor back;
    } cases[] = {
        {PopupKind::Alarm, "りん♪ りん♪ りん♪", QColor(255, 192, 255)},
        {PopupKind::Break, "♪♪休憩なさってね♪♪", QColor(255, 255, 0)},
        {PopupKind::WeeklyCall, "会議です", QColor(0, 255, 0)},
        {PopupKind::AnnualCall, "誕生日", QColor(0, 0, 255)},
    };
    for (const auto& c : cases) {
        PopupWindow* w = p.open(c.kind);
        EXPECT_EQ(NamedChild<QLabel>(w, "Label1")->text().toStdString(), c.message);
        EXPECT_EQ(w->palette().color(QPalette::Window), c.back);
    }
    // The windows opened in the loop are still there, as no time has passed, so the annual one can
    // be looked up again for its own text and label colours.
    auto* annual = NamedChild<QLabel>(p.find(PopupKind::AnnualCall), "Label1");
    EXPECT_EQ(annual->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(annual->palette().color(QPalette::Window), QColor(128, 128, 255));
}

TEST(Popups, ProcessionOkButtonStartsAt3120AndThenWalksLeft) {
    Popups p;
    p.random.values = {0.99}; // animation 4: the procession
    PopupWindow* w = p.open(PopupKind::Break);
    EXPECT_TRUE(w->walk().procession());
    EXPECT_EQ(Popups::okLeftTwips(w), 3120);
    // The first step only puts the pictures in place; the button starts to move with the second.
    p.scheduler.advance(500);
    EXPECT_EQ(Popups::okLeftTwips(w), 3120);
    auto* walker = NamedChild<PictureBox>(w, "Image1");
    auto* follower = NamedChild<PictureBox>(w, "Image4");
    EXPECT_EQ(walker->picture(), p.pictures.load("MOUSE_R.PNG"));
    EXPECT_EQ(follower->picture(), p.pictures.load("MOUSE_L.PNG"));
    // After 52 moves the button is at 3120 - 52 × 60 = 0 and the walker at 2640 - 3120 = -480,
    // where it turns. With the first step and the one after the turn that makes 54 steps, or 27 s,
    // well before the window closes itself.
    for (int n = 1; n <= 52; ++n) {
        p.scheduler.advance(500);
        EXPECT_EQ(Popups::okLeftTwips(w), 3120 - 60 * n) << n;
    }
    EXPECT_EQ(walker->picture(), p.pictures.load("MOUSE_FRONT.PNG"));
    p.scheduler.advance(500);
    EXPECT_EQ(Popups::okLeftTwips(w), 3120 - 60 * 52 + 60);
    // The button can still be caught wherever it is.
    NamedChild<QPushButton>(w, "Command1")->click();
    EXPECT_FALSE(p.isOpen(PopupKind::Break));
}

TEST(Popups, CarryWalkShowsTheKindsObjectAndKeepsTheOkButtonStill) {
    Popups p;
    const std::pair<PopupKind, const char*> carried[] = {{PopupKind::Alarm, "BELL.PNG"},
                                                         {PopupKind::Break, "CUP.PNG"},
                                                         {PopupKind::WeeklyCall, "HEARTS.PNG"},
                                                         {PopupKind::AnnualCall, "GLOBE.PNG"}};
    for (auto [kind, file] : carried) {
        // Set anew in each round, because each opening takes a draw to choose its animation.
        p.random.values = {0.0}; // animation 1: the carry walk
        PopupWindow* w = p.open(kind);
        auto* walker = NamedChild<PictureBox>(w, "Image1");
        auto* object = NamedChild<PictureBox>(w, "Image4");
        EXPECT_TRUE(walker->picture().isNull()); // empty until the first step
        p.scheduler.advance(500);
        EXPECT_EQ(walker->picture(), p.pictures.load("MOUSE_R.PNG"));
        EXPECT_EQ(object->picture(), p.pictures.load(file));
        EXPECT_EQ(TwipsX(walker->x()), -480);
        // Ten more steps bring the walker from -480 to 120 and the object to 120 + 60 + 360 = 540,
        // still far from the turn at 3000.
        p.scheduler.advance(5000);
        EXPECT_EQ(Popups::okLeftTwips(w), 3120);
        EXPECT_EQ(TwipsX(object->x()), TwipsX(walker->x()) + 60 + 360);
        NamedChild<QPushButton>(w, "Command1")->click();
    }
}

TEST(Popups, ChirpsOnceInFourDrawsAndPlaysToItsEnd) {
    Popups p;
    // The animation draw, then one chirp draw per step: below 0.25 chirps.
    p.random.values = {0.5, 0.1, 0.3, 0.24, 0.25, 0.99, 0.0};
    // Playing a chirp takes 450 ms of clock time here, like a sound that is waited for; the six
    // steps must still come, each with its draw.
    p.sound.onSync = [&](const std::string&) { p.clock.advance(450); };
    p.open(PopupKind::Alarm);
    p.scheduler.advance(6 * 500);
    // Of the six draws after the first, 0.1, 0.24 and 0.0 lie below 0.25 and chirp; 0.25 itself
    // does not.
    EXPECT_EQ(p.chirps(), 3);
    EXPECT_EQ(p.sound.names(), (std::vector<std::string>{"FA.WAV", "FA.WAV", "FA.WAV"}));
}

TEST(Popups, SoundOffInOneDoesNotSilenceTheOthersAndIsRemembered) {
    Popups p;
    PopupWindow* breakPopup = p.open(PopupKind::Break);
    QTest::mouseClick(NamedChild<QWidget>(breakPopup, "Image9"), Qt::LeftButton);
    EXPECT_TRUE(p.state.PopupSoundOff[IndexOf(PopupKind::Break)]);
    EXPECT_FALSE(NamedChild<QWidget>(breakPopup, "Image9")->isVisible());
    EXPECT_TRUE(NamedChild<QWidget>(breakPopup, "Image6")->isVisible());

    p.random.values = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}; // every draw chirps
    p.scheduler.advance(500);
    EXPECT_EQ(p.chirps(), 0);
    p.open(PopupKind::Alarm);
    p.open(PopupKind::WeeklyCall);
    p.open(PopupKind::AnnualCall);
    // Filled again because the three openings took draws for their animations. Eight zeros are
    // enough for one step of four windows.
    p.random.values.assign(8, 0.0);
    p.scheduler.advance(500);
    EXPECT_EQ(p.chirps(), 3); // one each from Form3, Form5 and Form6

    // Closed and opened again, Form4 is still silent; its sound-off icon turns it back on.
    NamedChild<QPushButton>(breakPopup, "Command1")->click();
    // Destroys the closed window, so the old pointer is dead from here on and is replaced by the
    // next opening.
    Rig::flush();
    breakPopup = p.open(PopupKind::Break);
    EXPECT_TRUE(NamedChild<QWidget>(breakPopup, "Image6")->isVisible());
    QTest::mouseClick(NamedChild<QWidget>(breakPopup, "Image6"), Qt::LeftButton);
    EXPECT_FALSE(p.state.PopupSoundOff[IndexOf(PopupKind::Break)]);
    EXPECT_TRUE(NamedChild<QWidget>(breakPopup, "Image9")->isVisible());
}

TEST(Popups, RepeatedAnnouncementOnlyBringsItToTheFront) {
    Popups p;
    // The procession is chosen because its button moves: after six steps it stands at 3120 - 5 ×
    // 60 = 2820, and a walk started afresh would put it back at 3120.
    p.random.values = {0.99};
    PopupWindow* w = p.open(PopupKind::WeeklyCall);
    p.scheduler.advance(3000);
    const int okLeft = Popups::okLeftTwips(w);
    // Moves the clock without the scheduler, so a caption made anew would differ while the 59 s
    // timer runs on unchanged.
    p.clock.advance(1000);
    EXPECT_EQ(p.open(PopupKind::WeeklyCall), w);
    EXPECT_EQ(p.forms.loads(FormName::WeeklyPopup), 1);
    EXPECT_EQ(Popups::okLeftTwips(w), okLeft);
    EXPECT_EQ(w->windowTitle().toStdString(), "★★★ 14:05:09 ★★★"); // still the first opening's
    p.scheduler.advance(59000 - 3000 - 1);
    EXPECT_TRUE(p.isOpen(PopupKind::WeeklyCall));
    p.scheduler.advance(1); // 59 s after the first opening
    EXPECT_FALSE(p.isOpen(PopupKind::WeeklyCall));
}

TEST(Popups, ClosingOneCallResetsTheIndexAndLeavesTheOthersMessage) {
    Popups p;
    p.state.reminders[ReminderKind::Weekly].entry(3).message = "週";
    p.state.reminders[ReminderKind::Annual].entry(9).message = "年";
    p.state.CurrentCallIndex = 3;
    PopupWindow* weekly = p.open(PopupKind::WeeklyCall);
    // Both calls use the one index, so it must be set before each opening. The label takes its
    // text when the window opens and does not follow later changes.
    p.state.CurrentCallIndex = 9;
    PopupWindow* annual = p.open(PopupKind::AnnualCall);
    NamedChild<QPushButton>(weekly, "Command1")->click();
    EXPECT_EQ(p.state.CurrentCallIndex, 0);
    EXPECT_EQ(NamedChild<QLabel>(annual, "Label1")->text(), "年");
}

TEST(Popups, ProgramEndClosesThemAndResetsTheIndex) {
    Popups p;
    p.state.CurrentCallIndex = 4;
    for (PopupKind k : AllKinds)
        p.open(k);
    // Closes the windows without their button or timer, and the index must be reset on this way
    // out too.
    p.forms.unloadAllExcept(FormName::Main);
    for (PopupKind k : AllKinds)
        EXPECT_FALSE(p.isOpen(k));
    EXPECT_EQ(p.state.CurrentCallIndex, 0);
    p.scheduler.advance(60000); // their timers are gone with them
    EXPECT_EQ(p.chirps(), 0);
}

} // namespace
