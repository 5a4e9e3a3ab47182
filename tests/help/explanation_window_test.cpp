// The function explanation window (Form9).

#include "help/explanation_panels.h"
#include "help/explanation_window.h"
#include "help_rig.h"

#include <QLabel>
#include <QRegularExpression>

namespace lumika::testing {
namespace {

// Opens the explanation window through a HelpRig's form registry, with fake services and a picture
// hook behind it, and checks what it builds for the stored panel state. The state and the hook's
// answer are set before the window opens, because the window takes them in at that point. Widgets
// are then found by form and object name. Unloading takes a window out of the registry at once,
// but its deferred deletion waits for HelpRig::flush.
constexpr const char* Explanation = FormName::Explanation;

struct ExplanationTest : ::testing::Test {
    HelpRig rig;
    // The state is stored before the open because a window already loaded keeps the one it opened
    // with. The cast relies on the form defined under this name being an ExplanationWindow.
    ExplanationWindow* openIn(int panelState) {
        rig.state.PanelState = panelState;
        return static_cast<ExplanationWindow*>(rig.open(Explanation));
    }
    // Gives null both when the window is not loaded and when it has no such child, so a test can
    // expect a widget to be absent.
    QWidget* find(const char* name) const {
        Form* w = rig.forms.find(Explanation);
        return w ? w->findChild<QWidget*>(name) : nullptr;
    }
};

// Drops half-width and full-width spaces and line breaks, so a label compares equal to its table
// text wherever it was wrapped: "左 ｸﾘｯｸ" on one line or two becomes "左ｸﾘｯｸ".
std::string withoutSpaces(QString text) {
    return text.remove(QRegularExpression(QStringLiteral(u"[ \u3000\n]"))).toStdString();
}

TEST_F(ExplanationTest, EachPanelStateShowsItsPanelWithPictureCaptionsAndLines) {
    for (const ExplanationPanel& p : ExplanationPanels()) {
        ExplanationWindow* w = openIn(p.state);
        EXPECT_EQ(w->size(), QSize(281, 312));
        EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
        auto* panel = rig.child<QGroupBox>(Explanation, "Panel");
        EXPECT_EQ(panel->title().toStdString(), p.title);
        EXPECT_EQ(panel->geometry(), QRect(0, 38, 281, 273));
        QWidget* picture = rig.child(Explanation, "PanelPicture");
        const PanelBox box = p.pictureBox();
        EXPECT_EQ(picture->geometry(), QRect(box.left, box.top, box.width, box.height));
        for (std::size_t i = 0; i < p.captions.size(); ++i) {
            auto* c = rig.child<QLabel>(Explanation, ("Caption" + std::to_string(i)).c_str());
            // Wrapped into lines, with the spaces where they break left out.
            EXPECT_EQ(withoutSpaces(c->text()),
                      withoutSpaces(QString::fromUtf8(p.captions[i].text)));
        }
        EXPECT_TRUE(rig.child(Explanation, "LeaderLines")->isVisible());
        EXPECT_EQ(rig.pictureRequests.back(), p.state);
        // The next state needs a new window, since a loaded one would keep this state; the flush
        // deletes the old one before the loop goes on.
        rig.forms.unload(Explanation);
        HelpRig::flush();
    }
}

TEST_F(ExplanationTest, StaysAboveLikeTheCharacterWindowItOpensFrom) {
    ExplanationWindow* w = openIn(ExplanationPanels().front().state);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ExplanationTest, WithoutAPictureTheCaptionsShowAlone) {
    // The rig's hook now answers with a null pixmap. Caption8 below is the last of this state's
    // nine captions, so its check reaches the end of the list.
    rig.pictureAvailable = false;
    openIn(1);
    EXPECT_EQ(find("PanelPicture"), nullptr);
    EXPECT_EQ(find("LeaderLines"), nullptr);
    EXPECT_EQ(rig.child<QLabel>(Explanation, "Caption2")->text(), "ﾀﾛｯﾄ占い");
    EXPECT_TRUE(rig.child(Explanation, "Caption8")->isVisible());
}

TEST_F(ExplanationTest, AStateWithoutAPanelShowsOnlyTheHeadingRow) {
    openIn(6);
    EXPECT_EQ(find("Panel"), nullptr);
    // Without a panel the picture hook is not called at all, rather than called and its picture
    // dropped.
    EXPECT_TRUE(rig.pictureRequests.empty());
    for (const char* name : {"Command1", "Command2", "Command3", "Label1"})
        EXPECT_TRUE(rig.child(Explanation, name)->isVisible()) << name;
}

TEST_F(ExplanationTest, ClickingThePictureClosesTheWindowAndACaptionDoesNot) {
    openIn(0);
    rig.click(Explanation, "Caption2");
    // An ASSERT, since the next click needs the window that the click on the caption must leave
    // open.
    ASSERT_TRUE(rig.forms.isLoaded(Explanation));
    rig.click(Explanation, "PanelPicture");
    EXPECT_FALSE(rig.forms.isLoaded(Explanation));
    HelpRig::flush();
}

TEST_F(ExplanationTest, CancelClosesTheWindow) {
    openIn(2);
    rig.press(Explanation, "Command1");
    EXPECT_FALSE(rig.forms.isLoaded(Explanation));
    HelpRig::flush();
}

TEST_F(ExplanationTest, TheManualAndTheVersionBoxOpenBesideIt) {
    openIn(5);
    rig.press(Explanation, "Command3");
    rig.press(Explanation, "Command2");
    for (const char* form : {FormName::Explanation, FormName::Help, FormName::About})
        EXPECT_TRUE(rig.forms.find(form) && rig.forms.find(form)->isVisible()) << form;
}

TEST_F(ExplanationTest, ThePanelStateIsReadAtOpenOnly) {
    ExplanationWindow* w = openIn(3);
    rig.state.PanelState = 4;
    // Opening again shows the window already loaded, so w stays valid and the load count stays 1.
    rig.open(Explanation);
    EXPECT_EQ(w->panelState(), 3);
    EXPECT_EQ(rig.forms.loads(Explanation), 1);
}

TEST_F(ExplanationTest, ShowExplanationReopensForANewPanelStateOnly) {
    rig.state.PanelState = 1;
    ShowExplanation(rig.forms, rig.state);
    ShowExplanation(rig.forms, rig.state);
    EXPECT_EQ(rig.forms.loads(Explanation), 1);
    rig.state.PanelState = 10;
    // State 10 differs from the loaded window's 1, so the window is replaced and the load count
    // goes from 1 to 2.
    ShowExplanation(rig.forms, rig.state);
    HelpRig::flush();
    EXPECT_EQ(rig.forms.loads(Explanation), 2);
    EXPECT_EQ(rig.forms.find<ExplanationWindow>(Explanation)->panelState(), 10);
    EXPECT_EQ(rig.child<QGroupBox>(Explanation, "Panel")->title(), "ﾌｧｲﾙ操作_ﾓｰﾄﾞ");
}

} // namespace
} // namespace lumika::testing
