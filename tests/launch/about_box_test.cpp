// The about box of the design environment's information entry.
#include "template_dialog.h"
#include "test_host.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace launchtest {
namespace {

using lumika::launchhost::TemplateDialog;

// Opens the about box through the property popup of a launch button and inspects it from inside
// the onDialog callback. openPropertyPopup returns nonzero when it accepts the request, and the
// dialog appears only when deliverPostedMessages runs, so the callback has to be set before that.
// What the checks need is copied into locals during the callback, labelTexts gathering the texts
// of the labels that aren't empty.
QStringList labelTexts(QDialog& dialog) {
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts;
}

class AboutBox : public testing::Test {
protected:
    // Design mode, since in run mode the entry opens nothing.
    AboutBox() : t(/*runMode=*/false) { b = t.button(); }
    TestHost t;
    LaunchButton* b = nullptr;
};

TEST_F(AboutBox, OpensOnceCentredAndAThirdDown) {
    int dialogs = 0;
    QRect frame;
    QStringList texts;
    t.onDialog = [&](QDialog& dialog) {
        ++dialogs;
        frame = dialog.frameGeometry();
        texts = labelTexts(dialog);
        dialog.findChild<QPushButton*>()->click();
    };
    EXPECT_NE(t.host().openPropertyPopup(*b, LAUNCH_PROP_INFO), 0u);
    // The first request is accepted but not yet delivered, so a second one is refused and only one
    // box appears.
    EXPECT_EQ(t.host().openPropertyPopup(*b, LAUNCH_PROP_INFO), 0u);
    t.host().deliverPostedMessages();
    EXPECT_EQ(dialogs, 1);
    // The screen area is 800 by 600. A box of 200 by 150 would stand at (300, 150).
    EXPECT_EQ(frame.topLeft(), QPoint((800 - frame.width()) / 2, (600 - frame.height()) / 3));
    EXPECT_TRUE(texts.contains(QStringLiteral("Visual Basic Launch Button Custom Control")));
    EXPECT_TRUE(texts.contains(QStringLiteral("0.82.001")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Version")));

    // Once the box has gone, it can be opened again.
    EXPECT_NE(t.host().openPropertyPopup(*b, LAUNCH_PROP_INFO), 0u);
}

TEST_F(AboutBox, OnlyTheInformationEntryOpensIt) {
    EXPECT_EQ(t.host().openPropertyPopup(*b, LAUNCH_PROP_PATH), 0u);
}

TEST_F(AboutBox, EscapeKeepsItOpenWhileOkEnterAndCloseEndIt) {
    const std::function<void(QDialog&)> closers[] = {
        [](QDialog& d) { d.findChild<QPushButton*>()->click(); },
        [](QDialog& d) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&d, &enter);
        },
        [](QDialog& d) { d.close(); },
    };
    for (const auto& close : closers) {
        // Both start at the value that fails, so a callback that never runs can't pass the checks.
        bool endedByEscape = true, ended = false;
        t.onDialog = [&](QDialog& dialog) {
            dialog.show();
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &escape);
            endedByEscape = static_cast<TemplateDialog&>(dialog).ended();
            close(dialog);
            ended = static_cast<TemplateDialog&>(dialog).ended();
        };
        // Also shows that the box of the round before is gone, as a request is refused while
        // another is pending.
        ASSERT_NE(t.host().openPropertyPopup(*b, LAUNCH_PROP_INFO), 0u);
        t.host().deliverPostedMessages();
        t.host().deliverPostedMessages();
        EXPECT_FALSE(endedByEscape);
        EXPECT_TRUE(ended);
    }
}

TEST(AboutBoxAtRunTime, IsNeverOffered) {
    TestHost t(/*runMode=*/true);
    LaunchButton* b = t.button();
    EXPECT_EQ(t.host().openPropertyPopup(*b, LAUNCH_PROP_INFO), 0u);
}

} // namespace
} // namespace launchtest
