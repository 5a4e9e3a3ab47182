// Where a new note opens: beside the main window, on the screen, clear of the other notes;
// and how a peeled-off note's text joins what already waits for the composer.

#include "notes/note_hand_back.h"
#include "notes/note_place.h"

#include <gtest/gtest.h>

using namespace lumika;

namespace {

const NoteRect Screen{0, 0, 1024, 768};
const NoteRect Main{100, 100, 460, 150}; // widened with the composer

bool clearOfAll(const NoteRect& r, const std::vector<NoteRect>& notes) {
    for (const NoteRect& n : notes)
        if (n.intersects(r))
            return false;
    return !Main.intersects(r);
}

} // namespace

TEST(NewNotePlace, OpensRightOfTheMainWindowFullyOnTheScreen) {
    const NoteRect r = NewNotePlace({120, 40}, Main, Screen, {});
    EXPECT_EQ(r, (NoteRect{Main.right() + NoteGap, Main.top, 120, 40}));
}

TEST(NewNotePlace, EachFurtherNoteCoversNoneOfTheOthers) {
    std::vector<NoteRect> notes;
    for (int i = 0; i < 5; ++i) {
        const NoteRect r = NewNotePlace({150, 200}, Main, Screen, notes);
        EXPECT_TRUE(Screen.contains(r)) << i;
        EXPECT_TRUE(clearOfAll(r, notes)) << i;
        notes.push_back(r);
    }
    // The first ones go down the column right of the main window, the next in a new column.
    EXPECT_EQ(notes[1].left, notes[0].left);
    EXPECT_EQ(notes[1].top, notes[0].bottom() + NoteGap);
    EXPECT_GT(notes[3].left, notes[0].right());
}

TEST(NewNotePlace, GoesBelowOrLeftWhenTheRightSideHasNoRoom) {
    const NoteRect atRight{700, 100, 324, 150};
    const NoteRect below = NewNotePlace({200, 40}, atRight, Screen, {});
    EXPECT_EQ(below, (NoteRect{700, 256, 200, 40}));
    const NoteRect fullHeight{700, 0, 324, 768};
    const NoteRect left = NewNotePlace({200, 40}, fullHeight, Screen, {});
    EXPECT_EQ(left, (NoteRect{700 - NoteGap - 200, 0, 200, 40}));
}

TEST(NewNotePlace, AFullScreenStillGivesAPlaceOnIt) {
    const NoteRect big = NewNotePlace({1000, 700}, Main, Screen, {{0, 0, 1024, 768}});
    EXPECT_TRUE(Screen.contains(big));
}

TEST(PlaceShowsNote, OnlyFullyOnTheScreenAndUnderNothing) {
    const std::vector<NoteRect> notes{{700, 300, 100, 50}};
    EXPECT_TRUE(PlaceShowsNote({600, 100, 80, 40}, Main, Screen, notes));
    EXPECT_FALSE(PlaceShowsNote({200, 120, 80, 40}, Main, Screen, notes));  // under the composer
    EXPECT_FALSE(PlaceShowsNote({720, 320, 80, 40}, Main, Screen, notes));  // on another note
    EXPECT_FALSE(PlaceShowsNote({1000, 700, 80, 40}, Main, Screen, notes)); // partly off
}

TEST(HandBack, APeeledTextNeverReplacesOneStillWaiting) {
    struct Case {
        const char *waiting, *handed, *result;
    };
    const Case cases[] = {
        {"", "剥がした", "剥がした"},
        {"書きかけ", "剥がした", "書きかけ\n剥がした"},
        {"書きかけ\n", "剥がした", "書きかけ\n剥がした"},
        {"同じ", "同じ", "同じ"},
        {"書きかけ", "", "書きかけ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HandBackText(c.waiting, c.handed), c.result) << c.waiting << "|" << c.handed;
}
