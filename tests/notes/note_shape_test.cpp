// The shapes of a note window and the look its choices give.

#include "notes/note_look.h"
#include "notes/note_shape.h"

#include <gtest/gtest.h>

using namespace lumika;

// The last two arguments are twips per pixel: 1440 / 96 = 15 and 1440 / 120 = 12. Full is the
// label plus 18 pixels for the button, 200 + 18 = 218, and takes the label's height. The collapsed
// heights come from 600 twips: 600 / 15 = 40.
TEST(NoteShape, SizesInPixelsAt96AndAt120Dpi) {
    const PixelSize label{200, 45};
    EXPECT_EQ(SizeOfShape(NoteShape::Full, label, 15, 15), (PixelSize{218, 45}));
    EXPECT_EQ(SizeOfShape(NoteShape::Folded, label, 15, 15), (PixelSize{18, 40}));
    EXPECT_EQ(SizeOfShape(NoteShape::Bell, label, 15, 15), (PixelSize{17, 40}));
    // the button and the label's edge stay 18 pixels; twips follow the screen
    EXPECT_EQ(SizeOfShape(NoteShape::Full, label, 12, 12), (PixelSize{218, 45}));
    EXPECT_EQ(SizeOfShape(NoteShape::Folded, label, 12, 12), (PixelSize{18, 50}));
    // The bell's width is 255 twips: 255 / 15 = 17 above, and here 255 / 12 = 21.25, which gives
    // 21.
    EXPECT_EQ(SizeOfShape(NoteShape::Bell, label, 12, 12), (PixelSize{21, 50}));
}

// The second argument is the stored fold. When it is set the face no longer matters; otherwise the
// face alone decides.
TEST(NoteShape, FoldedWinsOverTheBellAtLoad) {
    EXPECT_EQ(ShapeAtLoad(NoteFace::Empty, false), NoteShape::Full);
    EXPECT_EQ(ShapeAtLoad(NoteFace::Bell, false), NoteShape::Bell);
    EXPECT_EQ(ShapeAtLoad(NoteFace::Bell, true), NoteShape::Folded);
    EXPECT_EQ(ShapeAtLoad(NoteFace::Empty, true), NoteShape::Folded);
}

TEST(NoteShape, OnlyTheEmptyFaceFoldsAndUnfolds) {
    EXPECT_TRUE(FoldToggles(NoteFace::Empty));
    for (NoteFace f : {NoteFace::Bell, NoteFace::BellRight, NoteFace::BellLeft})
        EXPECT_FALSE(FoldToggles(f));
    // The direction is taken from the present width alone, with no separate fold state passed in:
    // 218 is open and so folds, while 18 is the button's width and so opens.
    EXPECT_EQ(ToggleFold(218).shape, NoteShape::Folded);
    EXPECT_TRUE(ToggleFold(218).folded);
    EXPECT_EQ(ToggleFold(18).shape, NoteShape::Full);
    EXPECT_FALSE(ToggleFold(18).folded);
    EXPECT_EQ(ToggleFold(17).shape, NoteShape::Full); // collapsed to the bell, alarm cleared
}

TEST(NoteShape, EachFaceHasItsOwnPicture) {
    EXPECT_STREQ(NoteFacePicture(NoteFace::Empty), "NOTE_EMPTY.PNG");
    EXPECT_STREQ(NoteFacePicture(NoteFace::Bell), "NOTE_BELL.PNG");
    EXPECT_STREQ(NoteFacePicture(NoteFace::BellRight), "NOTE_BELL_R.PNG");
    EXPECT_STREQ(NoteFacePicture(NoteFace::BellLeft), "NOTE_BELL_L.PNG");
}

TEST(NoteLook, ChoicesPickSizesAndColoursAndOthersKeepTheDesign) {
    EXPECT_EQ(NoteFontSize("1"), 12);
    EXPECT_EQ(NoteFontSize("2"), 8.25);
    EXPECT_EQ(NoteFontSize("3"), 16.5);
    EXPECT_EQ(NoteFontSize("4"), 15);
    EXPECT_EQ(NoteFontSize("5"), 13.5);
    // An empty result means that the designed look stays. "12" shows that the whole string is
    // compared, as a match on its first character would give the size for "1".
    for (const char* other : {"", "0", "6", "x", "12"})
        EXPECT_FALSE(NoteFontSize(other).has_value()) << other;

    const ColourRgb expected[] = {Colours::Black,  Colours::White, Colours::Cyan, Colours::Blue,
                                  Colours::Yellow, Colours::Green, Colours::Red};
    // '1' + i builds the choices "1" to "7", so the order of the table above is the order of the
    // choices.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(NoteColour(std::string(1, static_cast<char>('1' + i))), expected[i]);
    for (const char* other : {"", "0", "8", "x"})
        EXPECT_FALSE(NoteColour(other).has_value()) << other;
}

TEST(NoteShape, ANoteNeverGrowsPastTheScreenItsTextScrollsInstead) {
    const PixelSize screen{800, 600};
    struct Case {
        PixelSize full;
        NoteView view;
    };
    // Each view holds the size, then whether the bar down and the bar across are shown. With 16
    // pixel bars, 300 + 16 = 316 still fits the width of 800. A bar can also force the other one:
    // 590 + 16 = 606 exceeds 600, and 790 + 16 = 806 exceeds 800.
    const Case cases[] = {
        {{300, 200}, {{300, 200}, false, false}},     // fits
        {{800, 600}, {{800, 600}, false, false}},     // fits exactly
        {{300, 28591}, {{316, 600}, true, false}},    // a very long text: scrolls down
        {{5000, 200}, {{800, 216}, false, true}},     // a very long line: scrolls across
        {{5000, 590}, {{800, 600}, true, true}},      // the bar across needs room: both
        {{790, 9000}, {{800, 600}, true, true}},      // the bar down needs room: both
        {{100000, 100000}, {{800, 600}, true, true}}, // both
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitNoteView(c.full, screen, 16), c.view) << c.full.width << "x" << c.full.height;
}
