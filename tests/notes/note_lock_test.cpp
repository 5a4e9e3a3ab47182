// A note's lock: set with two equal entries, removed with the right one, kept as a hash, and
// what it refuses.

#include "core/password.h"
#include "rig.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// The lock's answer to a refused action. Whole lists of shown texts are compared with it below, so
// it has to match the note's wording exactly.
constexpr const char* Locked = "パスワードが設定してあります。";

std::string stored(const NoteRig& r) {
    return r.key("MOVEFORM_1", "PASS");
}

} // namespace

TEST(NoteLock, TwoEqualEntriesLockTheNoteAtOnceAsAHash) {
    NoteRig r;
    NoteWindow* w = r.make("秘密");
    // The answers are used up one per question, in order: first the entry, then its confirmation.
    r.dialogs.inputAnswers = {"合言葉", "合言葉"};
    w->passwordRoutine();
    ASSERT_EQ(r.dialogs.asked.size(), 2u);
    EXPECT_EQ(r.dialogs.asked[0].text, "付箋パスワードの入力\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                                       "パスワードを設定して下さい。");
    EXPECT_EQ(r.dialogs.asked[0].title, "付箋パスワード設定");
    EXPECT_EQ(r.dialogs.asked[1].title, "付箋パスワード確認");
    EXPECT_TRUE(r.dialogs.asked[0].masked && r.dialogs.asked[1].masked);
    EXPECT_TRUE(w->locked());
    // Written before the note closes, and never in clear.
    EXPECT_TRUE(IsPasswordHash(stored(r)));
    EXPECT_TRUE(PasswordMatches(stored(r), "合言葉"));
    // The whole settings file is searched, not just the PASS key.
    EXPECT_EQ(r.home.read("LUMIKAP.INI").find("合言葉"), std::string::npos);
}

TEST(NoteLock, ACancelledOrMismatchedEntryLeavesTheNoteUnlocked) {
    NoteRig r;
    NoteWindow* w = r.make("秘密");
    r.dialogs.inputAnswers = {std::nullopt};
    w->passwordRoutine();
    EXPECT_EQ(r.dialogs.asked.size(), 1u); // no second question
    EXPECT_FALSE(w->locked());

    r.dialogs.inputAnswers = {"one", "two"};
    w->passwordRoutine();
    // Questions and messages land in one list that grows through the test, so the refusal is its
    // last item, after one cancelled entry and two mismatched ones.
    EXPECT_EQ(r.dialogs.asked.back().text, "パスワードが合いません、解除します。");
    EXPECT_FALSE(w->locked());
    // Neither failed attempt writes the key, not even an empty one.
    EXPECT_EQ(stored(r), "<none>");
}

TEST(NoteLock, TheRightEntryUnlocksAndAWrongOneIsTold) {
    // Creating a note leaves a stored PASS alone, so putting the hash in the settings first is
    // enough for the note to come up locked.
    NoteRig r("[MOVEFORM_1]\nPASS=" + HashPassword("鍵") + "\n");
    NoteWindow* w = r.make("鍵付き");
    r.dialogs.inputAnswers = {"違う"};
    w->passwordRoutine();
    EXPECT_EQ(r.dialogs.asked[0].title, "付箋パスワード解除");
    EXPECT_EQ(r.dialogs.asked[0].text, "付箋パスワードの解除\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                                       "解除キーを設定して下さい。");
    // The message follows the first question directly: removing a lock takes one entry, with no
    // confirmation.
    EXPECT_EQ(r.dialogs.asked[1].text, "パスワードが正しくありません。");
    EXPECT_TRUE(w->locked());

    r.dialogs.inputAnswers = {"鍵"};
    w->passwordRoutine();
    EXPECT_FALSE(w->locked());
    // Unlocking empties the value and leaves the key in place.
    EXPECT_EQ(stored(r), "");
}

TEST(NoteLock, AClearPasswordOfAnOlderFileStillUnlocks) {
    // The stored value is not a hash here, so the entry has to match it as plain text.
    NoteRig r("[MOVEFORM_1]\nPASS=plain\n");
    NoteWindow* w = r.make("古い鍵");
    r.dialogs.inputAnswers = {"plain"};
    w->passwordRoutine();
    EXPECT_FALSE(w->locked());
    EXPECT_EQ(stored(r), "");
}

TEST(NoteLock, ALockedNoteRefusesEditingAndItsButtonButStillShowsTheMenu) {
    NoteRig r("[MOVEFORM_1]\nPASS=" + HashPassword("鍵") + "\n");
    NoteWindow* w = r.make("鍵付き");
    const QSize size = w->size();

    QTest::mouseClick(NamedChild<PictureBox>(w, "Image1"), Qt::LeftButton);
    // Comparing the whole list catches a second message, which could otherwise come from the press
    // and the release each refusing.
    EXPECT_EQ(r.asked(), std::vector<std::string>{Locked}); // told once per click
    EXPECT_EQ(w->size(), size);                             // not folded
    EXPECT_EQ(NamedChild<PictureBox>(w, "Image1")->frameShape(), QFrame::NoFrame);

    QTest::mouseDClick(NamedChild<QLabel>(w, "Label1"), Qt::LeftButton);
    EXPECT_EQ(r.asked(), (std::vector<std::string>{Locked, Locked}));
    EXPECT_EQ(r.forms.find(FormName::NoteEditor), nullptr);

    // Cancel answers the box that the right click raises, so the test ends without choosing
    // anything in it.
    r.dialogs.boxAnswers = {Box::Cancel};
    QTest::mouseClick(NamedChild<PictureBox>(w, "Image1"), Qt::RightButton);
    EXPECT_EQ(r.dialogs.asked.back().title, "確認しまーす。"); // the menu
}
