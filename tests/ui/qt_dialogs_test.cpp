/*
 * Drives the message box of QtDialogs through real modal windows and checks both what is shown and
 * which answer comes back. Each test queues a callback first and then makes the blocking
 * messageBox call, whose event loop runs the callback. The callback inspects the open box and
 * dismisses it, which lets the call return its answer for the final check.
 */
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

using namespace lumika;

namespace {

// Runs `look` on the box once it is open, then presses its button showing `press`.
void whenOpen(std::function<void(QWidget*)> look, const QString& press) {
    // Must be queued before messageBox is called, since that call does not return until the box is
    // dismissed. Both captures are held by value because whenOpen has returned by the time the
    // timer fires.
    QTimer::singleShot(0, [look = std::move(look), press] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        // A failed ASSERT inside look returns from look alone, so the button is still pressed and
        // the test does not hang.
        look(box);
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->text() == press)
                return b->click();
        ADD_FAILURE() << "no button " << press.toStdString();
    });
}

TEST(QtDialogs, AShortMessageIsAPlainBox) {
    QtDialogs dialogs;
    whenOpen(
        [](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->text().toStdString(), "一行目\r\n二行目");
            EXPECT_EQ(box->findChild<QPlainTextEdit*>(), nullptr);
        },
        "いいえ(&N)");
    EXPECT_EQ(dialogs.messageBox("一行目\r\n二行目", Box::YesNo, "注意"), Box::No);
}

TEST(QtDialogs, AMessageOfManyLinesScrollsAndKeepsEveryLine) {
    QtDialogs dialogs;
    std::string text = "次の 40 個のﾌｧｲﾙは解凍できませんでした。";
    for (int i = 1; i <= 40; ++i)
        text += "\r\n・F" + std::to_string(i) + ".TXT：CRC エラー（壊れています）";
    whenOpen(
        [](QWidget* box) {
            EXPECT_EQ(box->windowTitle().toStdString(), "注意");
            auto* lines = box->findChild<QPlainTextEdit*>("messageText");
            ASSERT_NE(lines, nullptr);
            EXPECT_TRUE(lines->isReadOnly());
            const QStringList shown = lines->toPlainText().split('\n');
            // The heading plus 40 entries; this also guards the index 40 below.
            ASSERT_EQ(shown.size(), 41);
            EXPECT_EQ(shown[40].toStdString(), "・F40.TXT：CRC エラー（壊れています）");
            EXPECT_GT(lines->verticalScrollBar()->maximum(), 0); // more than it shows at once
            EXPECT_LE(box->frameGeometry().height(), box->screen()->availableGeometry().height());
        },
        "OK");
    EXPECT_EQ(dialogs.messageBox(text, Box::OkOnly | Box::Exclamation, "注意"), Box::Ok);
}

TEST(QtDialogs, AScrollingBoxAnswersAsItsButtonsSay) {
    QtDialogs dialogs;
    const std::string text(30, '\n');
    whenOpen([](QWidget*) {}, "キャンセル");
    EXPECT_EQ(dialogs.messageBox(text, Box::OkCancel, "確認"), Box::Cancel);
    whenOpen([](QWidget*) {}, "OK");
    EXPECT_EQ(dialogs.messageBox(text, Box::OkCancel, "確認"), Box::Ok);
    // Closes without pressing a button, which whenOpen cannot do.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(dialogs.messageBox(text, Box::YesNo, "確認"), Box::No); // closed: the No answer
}

} // namespace
