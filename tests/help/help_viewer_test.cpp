// The manual (READM) and the version box (about).

#include "help/help_viewer.h"
#include "help/program_title.h"
#include "help/version_box.h"
#include "help_rig.h"
#include "mouse_input.h"
#include "ui/drawn_title_bar.h"
#include "ui/sizing_border.h"
#include "ui/window_ops.h"

namespace lumika::testing {
namespace {

// Drives the manual and the version box through their buttons and checks pages, window flags,
// sizes and closing. In the manual, Frame1 with Text1 shows the text topics and Frame2 with Text2
// the usage guide with its ten sub-topics, one frame at a time. Sub-topics respond only while the
// guide is the current topic, so tests press Command3 first. Expected pages go through AsShown,
// because a text box gives its lines back with LF alone.
constexpr const char* Help = FormName::Help;
constexpr const char* About = FormName::About;

struct HelpViewerTest : ::testing::Test {
    HelpRig rig;
    // Looks the widget up on each call, so the tests keep no pointer to a frame from one step to
    // the next.
    QGroupBox* frame(const char* name) { return rig.child<QGroupBox>(Help, name); }
    QPlainTextEdit* text(const char* name) { return rig.child<QPlainTextEdit>(Help, name); }
};

TEST_F(HelpViewerTest, OpensOnTheOpeningPageAboveOtherWindows) {
    Form* w = rig.open(Help);
    EXPECT_EQ(w->windowTitle(), "説明書　＆　ヘルプ");
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    // The 50 is also the top of both frames, and the 70 is the top of Text2 inside Frame2. A
    // change to one of these heights has to be made in all these checks.
    EXPECT_EQ(w->size(), QSize(PixelsX(9435), DrawnTitleBar::Height + 50 + 70 + PixelsY(4185)));
    EXPECT_TRUE(frame("Frame1")->isVisible());
    EXPECT_EQ(frame("Frame1")->pos(), QPoint(0, 50));
    EXPECT_EQ(frame("Frame1")->title().toStdString(), ProgramTitle::Title);
    EXPECT_EQ(Shown(text("Text1")), AsShown(PageText(HelpTopic::Opening)));
    EXPECT_FALSE(frame("Frame2")->isVisible());
    EXPECT_TRUE(text("Text1")->isReadOnly());
}

TEST_F(HelpViewerTest, EachTextTopicButtonShowsItsPageUnderItsTitle) {
    rig.open(Help);
    for (const TopicButton& t : TopicButtons) {
        // The guide's button shows Frame2 instead of Frame1, so the checks below don't hold for
        // it; the next test covers it.
        if (t.topic == HelpTopic::UsageGuide)
            continue;
        rig.press(Help, t.name);
        EXPECT_EQ(frame("Frame1")->title().toStdString(), PageTitle(t.topic)) << t.name;
        EXPECT_EQ(Shown(text("Text1")), AsShown(PageText(t.topic))) << t.name;
        EXPECT_TRUE(frame("Frame1")->isVisible());
        EXPECT_FALSE(frame("Frame2")->isVisible());
    }
}

TEST_F(HelpViewerTest, UsageGuideShowsTheSubTopicPanelWithItsOverview) {
    rig.open(Help);
    rig.press(Help, "Command3");
    EXPECT_FALSE(frame("Frame1")->isVisible());
    EXPECT_TRUE(frame("Frame2")->isVisible());
    EXPECT_EQ(frame("Frame2")->pos(), QPoint(0, 50));
    EXPECT_EQ(frame("Frame2")->title(), "機能使用説明");
    EXPECT_EQ(text("Text2")->y(), 70);
    EXPECT_EQ(Shown(text("Text2")), AsShown(PageText(HelpTopic::UsageGuide)));
    for (int i = 0; i < 10; ++i) {
        // Widget names count from 1 and the caption table from 0, so SubTopic1 carries caption 0
        // and SubTopic10 caption 9.
        auto* b = rig.child<QPushButton>(Help, ("SubTopic" + std::to_string(i + 1)).c_str());
        EXPECT_TRUE(b->isEnabled());
        EXPECT_EQ(b->text().toStdString(), SubTopicCaptions[static_cast<std::size_t>(i)]);
    }
}

TEST_F(HelpViewerTest, EachSubTopicButtonShowsItsPage) {
    rig.open(Help);
    // Makes the guide the current topic; without it the sub-topic buttons would leave Text2 as it
    // is.
    rig.press(Help, "Command3");
    for (int i = 0; i < 10; ++i) {
        rig.press(Help, ("SubTopic" + std::to_string(i + 1)).c_str());
        EXPECT_EQ(Shown(text("Text2")), AsShown(SubTopicPage(i))) << i;
    }
}

TEST_F(HelpViewerTest, ATextTopicAfterTheGuideHidesItAndTheGuideStartsAgainAtItsOverview) {
    auto* w = static_cast<HelpViewer*>(rig.open(Help));
    rig.press(Help, "Command3");
    rig.press(Help, "SubTopic4");
    rig.press(Help, "Command5");
    EXPECT_FALSE(frame("Frame2")->isVisible());
    EXPECT_TRUE(frame("Frame1")->isVisible());
    EXPECT_FALSE(w->usageGuideIsCurrent());
    w->showSubTopic(2); // a sub-topic does nothing unless the guide is the current topic
    // Still page 3, which SubTopic4 put there: leaving the guide doesn't clear Text2, and the call
    // with 2 was ignored.
    EXPECT_EQ(Shown(text("Text2")), AsShown(SubTopicPage(3)));
    // Entering the guide again puts the overview back in place of the sub-topic read last.
    rig.press(Help, "Command3");
    EXPECT_EQ(Shown(text("Text2")), AsShown(PageText(HelpTopic::UsageGuide)));
}

TEST_F(HelpViewerTest, ASecondOpeningKeepsTheWindowAndItsPage) {
    rig.open(Help);
    rig.press(Help, "Command2");
    // Opening a loaded manual must neither build a second window nor go back to the opening page,
    // so the page of Command2 stays.
    rig.open(Help);
    EXPECT_EQ(rig.forms.loads(Help), 1);
    EXPECT_EQ(frame("Frame1")->title(), "対応機種・環境");
}

TEST_F(HelpViewerTest, TheIconShowsTheOpeningPageAgain) {
    rig.open(Help);
    rig.press(Help, "Command3");
    // The icon needs a real mouse click, since rig.press looks for push buttons only.
    rig.click(Help, "Image1");
    EXPECT_TRUE(frame("Frame1")->isVisible());
    EXPECT_EQ(Shown(text("Text1")), AsShown(PageText(HelpTopic::Opening)));
}

TEST_F(HelpViewerTest, CancelClosesTheManual) {
    rig.open(Help);
    rig.press(Help, "Command9");
    EXPECT_FALSE(rig.forms.isLoaded(Help));
    HelpRig::flush();
}

struct VersionBoxTest : ::testing::Test {
    HelpRig rig;
};

TEST_F(VersionBoxTest, ShowsTheTitleAndVersionAboveOtherWindows) {
    Form* box = rig.open(About);
    EXPECT_EQ(box->windowTitle(), " Lumika について");
    EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(box->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(rig.child<QLabel>(About, "Label1")->text().endsWith("Ver2.4"));
    EXPECT_EQ(rig.child<QLabel>(About, "Label2")->text(), ProgramTitle::Latin);
    EXPECT_EQ(OuterSize(box), QSize(PixelsX(5520), PixelsY(1900)));
}

TEST_F(VersionBoxTest, ActivationPutsTheHeightBackAndKeepsTheWidth) {
    Form* box = rig.open(About);
    // Both sizes are moved off their opening values, so the check can tell the height that is put
    // back from the width that is kept.
    SetOuterSize(box, {PixelsX(5520) + 40, 300});
    QEvent activate(QEvent::WindowActivate);
    // Sent directly and handled before the call returns, so the test doesn't depend on a window
    // manager activating the box.
    QCoreApplication::sendEvent(box, &activate);
    EXPECT_EQ(OuterSize(box), QSize(PixelsX(5520) + 40, PixelsY(1900)));
}

TEST_F(VersionBoxTest, ACaptionWithoutButtonsOverASizableBorder) {
    Form* box = rig.open(About);
    EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);
    ASSERT_NE(box->findChild<DrawnTitleBar*>("DrawnTitleBar"), nullptr);
    auto* border = box->findChild<SizingBorder*>("SizingBorder");
    // The drag below needs the border, so the test stops here without it.
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(rig.child<QPushButton>(About, "Command1")->parentWidget(), ClientArea(box));
    // The user makes it wider from its right side.
    const QRect from = box->geometry();
    // Grips the border 2 pixels inside the right edge at half height, well away from the corners,
    // and pulls 40 pixels to the right. Only the width may grow; left, top and height stay.
    Drag(border, {40, 0}, {from.width() - 2, from.height() / 2});
    EXPECT_EQ(box->geometry(), from.adjusted(0, 0, 40, 0));
}

TEST_F(VersionBoxTest, ManualOpensTheViewerAndTheBoxStaysOpen) {
    rig.open(About);
    rig.press(About, "Command4");
    EXPECT_TRUE(rig.forms.find(Help)->isVisible());
    EXPECT_TRUE(rig.forms.find(About)->isVisible());
}

TEST_F(VersionBoxTest, OkClosesTheBox) {
    rig.open(About);
    rig.press(About, "Command1");
    // The box leaves the registry at once; its widgets are destroyed only by the flush below.
    EXPECT_FALSE(rig.forms.isLoaded(About));
    HelpRig::flush();
}

} // namespace
} // namespace lumika::testing
