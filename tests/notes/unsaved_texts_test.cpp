// The file of unsaved texts: its layout, a damaged file, and the keeper that writes a window's
// part a second after typing stops (on virtual time).

#include "notes/unsaved_texts.h"
#include "service_rig.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace lumika;
using namespace lumika::testing;

// The composer text contains a line that looks like a part's heading, "composer 99", as well as CR
// LF, and the editor's has an empty line. Reading back must not split a text at any of these. Slot
// 0 stands for no editor text.
TEST(UnsavedTexts, ReadsBackWhatWasWrittenWithAnyBytesInIt) {
    const UnsavedTexts t{"作成欄\n二行目\r\ncomposer 99\n", 3, "編集中\n\nの文章"};
    EXPECT_EQ(ParseUnsavedTexts(UnsavedTextsBytes(t)), t);
    const UnsavedTexts composerOnly{"だけ", 0, ""};
    EXPECT_EQ(ParseUnsavedTexts(UnsavedTextsBytes(composerOnly)), composerOnly);
}

TEST(UnsavedTexts, ADamagedFileGivesWhatCanBeReadAndNothingMore) {
    const std::string whole = UnsavedTextsBytes({"前", 2, "後"});
    // The cut falls in the editor's part, which comes last. That part is dropped whole, with its
    // slot back at 0, while the composer's part before it survives.
    EXPECT_EQ(ParseUnsavedTexts(whole.substr(0, whole.size() - 2)), (UnsavedTexts{"前", 0, ""}));
    EXPECT_EQ(ParseUnsavedTexts("something else"), UnsavedTexts{});
    EXPECT_EQ(ParseUnsavedTexts(""), UnsavedTexts{});
    // The heading announces far more than the few bytes that follow, so the part is refused and
    // the short text is not taken for the whole.
    EXPECT_EQ(ParseUnsavedTexts("LUMIKA UNSAVED 1\ncomposer 999999\nshort\n"), UnsavedTexts{});
}

// Two keepers share one file. Each gets a function that fetches its current text and one that puts
// it into the common record, so a write by one must leave the other's part as it was.
TEST(UnsavedTextKeeper, KeepsTheTextASecondAfterTypingStopsAndRemovesTheFileWhenTaken) {
    ServiceRig rig;
    TempDir home;
    const std::string path = UnsavedTextsPath(home.path());
    std::string box;
    UnsavedTextKeeper composer(
        rig.scheduler, path, [&] { return box; },
        [](UnsavedTexts& u, const std::string& t) { u.composer = t; });
    UnsavedTextKeeper editor(
        rig.scheduler, path, [] { return std::string("編集"); },
        [](UnsavedTexts& u, const std::string& t) {
            // An empty text also clears the slot, so that a forgotten editor leaves nothing behind
            // in the record.
            u.editorSlot = t.empty() ? 0 : 4;
            u.editor = t;
        });

    box = "打";
    composer.typed();
    rig.scheduler.advance(600);
    box = "打ち続ける";
    composer.typed(); // typing again starts the second afresh
    // 999 ms after the second typing, 1599 after the first, nothing may be written yet. Without
    // the fresh start the file would have appeared at 1000.
    rig.scheduler.advance(999);
    EXPECT_FALSE(std::filesystem::exists(path));
    rig.scheduler.advance(1);
    EXPECT_EQ(*ReadUnsavedTexts(path), (UnsavedTexts{"打ち続ける", 0, ""}));

    editor.keepNow();
    EXPECT_EQ(*ReadUnsavedTexts(path), (UnsavedTexts{"打ち続ける", 4, "編集"}));
    // Forgetting empties only this keeper's part; the file stays as long as the other part holds a
    // text, and goes with the last one.
    composer.forget();
    EXPECT_EQ(*ReadUnsavedTexts(path), (UnsavedTexts{"", 4, "編集"}));
    editor.forget();
    EXPECT_FALSE(std::filesystem::exists(path));
    rig.scheduler.advance(5000); // nothing pending any more
    EXPECT_FALSE(std::filesystem::exists(path));
}

// On the way out the second of quiet cannot be waited for, so one call reaches the keepers that
// still have a write pending.
TEST(UnsavedTextKeeper, AllWaitingKeepersWriteAtOnceWhenTheWayOutComesInsideTheSecond) {
    ServiceRig rig;
    TempDir home;
    const std::string path = UnsavedTextsPath(home.path());
    std::string box = "最後の一秒", edited = "保存済み";
    UnsavedTextKeeper composer(
        rig.scheduler, path, [&] { return box; },
        [](UnsavedTexts& u, const std::string& t) { u.composer = t; });
    UnsavedTextKeeper editor(
        rig.scheduler, path, [&] { return edited; },
        [](UnsavedTexts& u, const std::string& t) {
            u.editorSlot = t.empty() ? 0 : 2;
            u.editor = t;
        });

    KeepAllUnsavedTextsNow(); // nothing typed: nothing written
    EXPECT_FALSE(std::filesystem::exists(path));
    composer.typed();
    rig.scheduler.advance(300);
    KeepAllUnsavedTextsNow();
    // Only the keeper still waiting writes; the editor's text was not typed since it was kept.
    EXPECT_EQ(*ReadUnsavedTexts(path), (UnsavedTexts{"最後の一秒", 0, ""}));
    // The early write also ends the wait, so the keeper has nothing left to write when its second
    // is over.
    EXPECT_FALSE(composer.waiting());
    {
        // This keeper is destroyed with its write still pending. It must drop out of the set that
        // the call below goes through, otherwise that call would use a dead object.
        UnsavedTextKeeper gone(
            rig.scheduler, path, [] { return std::string("閉じた窓"); },
            [](UnsavedTexts& u, const std::string& t) { u.editor = t; });
        gone.typed();
    }
    KeepAllUnsavedTextsNow(); // a keeper that is gone is not reached
    EXPECT_EQ(*ReadUnsavedTexts(path), (UnsavedTexts{"最後の一秒", 0, ""}));
}
