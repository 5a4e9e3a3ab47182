// A note slot's keys in the settings file: what is read at load, written at creation and at
// closing, and the editor's place.

#include "core/password.h"
#include "core/text_encoding.h"
#include "notes/note_details.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace lumika;
using namespace lumika::testing;

namespace {

// Writes a settings file in CP932, loads it as a ProfileFile and checks the functions that read
// and write one note slot's keys. The slot number picks the sections, MOVEFORM_n for the note's
// choices and Sample_FormPosn for its place and its editor's, while FORMS1 holds a FOX key per
// slot. Reading turns old or odd values into usable ones; writing changes some keys and must leave
// others as they were. The write tests therefore read the same ProfileFile back afterwards.
// Positions and sizes are in twips.
ProfileFile ini(TempDir& dir, const std::string& text) {
    dir.write("LUMIKAP.INI", Utf8ToCp932(text));
    return ProfileFile::Load(dir.file("LUMIKAP.INI"));
}

} // namespace

TEST(NoteDetails, MissingKeysGiveTheDefaults) {
    TempDir dir;
    // An empty file is valid input: the position falls back to numbers and the texts to empty
    // strings.
    const NoteDetails d = ReadNoteDetails(ini(dir, ""), 3);
    EXPECT_EQ(d.left, 1575);
    EXPECT_EQ(d.top, 1005);
    EXPECT_EQ(d.alarm, "");
    EXPECT_EQ(d.fontChoice, "");
    EXPECT_EQ(d.folded, "");
    EXPECT_EQ(d.file, "");
    EXPECT_EQ(d.password, "");
}

TEST(NoteDetails, ReadsItsOwnSlotsSectionsOnly) {
    TempDir dir;
    // This comes to 129 characters, or 229 bytes in CP932, so that a read with a short limit would
    // show up as a cut path.
    const std::string longPath = "/home/someone/" + Repeat("とても長いフォルダ名/", 10) + "a.txt";
    // Slot 1 is there as a decoy: its PSTX_1=5 must not turn up in slot 2, where 37 gives 3 and 6x
    // gives 6. FormLeft loses its half, from 2287.5 to 2287, and the blank before 300 is skipped.
    const NoteDetails d = ReadNoteDetails(
        ini(dir, "[MOVEFORM_1]\nPSTX_1=5\n[MOVEFORM_2]\nPSTX_1=37\nPSTX_2=6x\nPSTX_3=4\n"
                 "PSTX_4=1\nTIME_1=96/05/01 09:00\nFILE_1=" +
                     longPath +
                     "\nPASS=secret\n[Sample_FormPos2]\nFormLeft=2287.5\nFormTop= 300\n"),
        2);
    EXPECT_EQ(d.fontChoice, "3"); // only the first character counts
    EXPECT_EQ(d.textColourChoice, "6");
    EXPECT_EQ(d.backColourChoice, "4");
    EXPECT_EQ(d.folded, "1");
    EXPECT_EQ(d.alarm, "1996/05/01 09:00");
    EXPECT_EQ(d.file, longPath); // a long path is not cut into another file's name
    EXPECT_EQ(d.password, "secret");
    EXPECT_EQ(d.left, 2287);
    EXPECT_EQ(d.top, 300);
}

TEST(NoteDetails, OnlyATwoDigitYearOfThe1990sGetsItsCentury) {
    EXPECT_EQ(WithCentury("96/05/01 09:00"), "1996/05/01 09:00");
    EXPECT_EQ(WithCentury("2026/05/01 09:00"), "2026/05/01 09:00");
    EXPECT_EQ(WithCentury("X"), "X");
    EXPECT_EQ(WithCentury(""), "");
}

TEST(NoteDetails, ANewNoteKeepsTheSlotsFoldFlagAndLock) {
    TempDir dir;
    ProfileFile f = ini(dir, "[MOVEFORM_4]\nPSTX_4=1\nTIME_1=2026/01/01 10:00\nPASS=x\n");
    // The four texts go to PSTX_1, PSTX_2, PSTX_3 and FILE_1. The alarm is reset to X so that the
    // slot's former alarm cannot ring on the new note.
    WriteNewNote(f, 4, "2", "7", "5", "/tmp/a.wav");
    EXPECT_EQ(f.getString("FORMS1", "FOX_4", "", 10), "1");
    EXPECT_EQ(f.getString("MOVEFORM_4", "PSTX_1", "", 10), "2");
    EXPECT_EQ(f.getString("MOVEFORM_4", "PSTX_2", "", 10), "7");
    EXPECT_EQ(f.getString("MOVEFORM_4", "PSTX_3", "", 10), "5");
    EXPECT_EQ(f.getString("MOVEFORM_4", "TIME_1", "", 50), "X");
    EXPECT_EQ(f.getString("MOVEFORM_4", "FILE_1", "", 50), "/tmp/a.wav");
    EXPECT_EQ(f.getString("MOVEFORM_4", "PSTX_4", "", 10), "1");
    EXPECT_EQ(f.getString("MOVEFORM_4", "PASS", "", 10), "x");
}

TEST(NoteDetails, ClosingStoresThePasswordOnlyAsAHash) {
    TempDir dir;
    ProfileFile f = ini(dir, "");
    WriteNoteClosing(f, 1, {true, 900, 1200, "1", "X", "0", "older-clear"});
    const std::string stored = f.getString("MOVEFORM_1", "PASS", "", 128);
    // The stored value is tested through the password functions and not against a written-out
    // hash, so the test does not depend on how the hash is made.
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_TRUE(PasswordMatches(stored, "older-clear"));
    EXPECT_EQ(f.getInt("Sample_FormPos1", "FormLeft", 0), 900);
    EXPECT_EQ(f.getInt("Sample_FormPos1", "FormTop", 0), 1200);

    // Closing gets back what was read at load, which may already be a hash. Hashing it again would
    // make the password stop matching.
    WriteNoteClosing(f, 1, {true, 900, 1200, "1", "X", "0", stored});
    EXPECT_EQ(f.getString("MOVEFORM_1", "PASS", "", 128), stored); // a hash stays as it is
    WriteNoteClosing(f, 1, {true, 900, 1200, "1", "X", "0", ""});
    // The fallback "?" tells an empty value apart from an absent key: the key must be there and be
    // empty.
    EXPECT_EQ(f.getString("MOVEFORM_1", "PASS", "?", 128), "");
}

TEST(NoteDetails, ClosingOutsideTheNormalStateKeepsTheLastPosition) {
    TempDir dir;
    ProfileFile f = ini(dir, "[Sample_FormPos5]\nFormLeft=111\nFormTop=222\n");
    // The first field says whether the window is in its normal state. If not, the position passed
    // along is ignored, while the fourth and sixth fields still reach FOX_5 and PSTX_4.
    WriteNoteClosing(f, 5, {false, 900, 1200, "0", "X", "1", ""});
    EXPECT_EQ(f.getInt("Sample_FormPos5", "FormLeft", 0), 111);
    EXPECT_EQ(f.getInt("Sample_FormPos5", "FormTop", 0), 222);
    EXPECT_EQ(f.getString("FORMS1", "FOX_5", "", 10), "0");
    EXPECT_EQ(f.getString("MOVEFORM_5", "PSTX_4", "", 10), "1");
}

TEST(EditorGeometry, NeverSavedIsTheDefaultSizeCentred) {
    TempDir dir;
    const EditorGeometry g = ReadEditorGeometry(ini(dir, ""), 2, 15360, 11520);
    EXPECT_EQ(g.width, 6450);
    EXPECT_EQ(g.height, 3000);
    EXPECT_EQ(g.top, (11520 - 3000) / 2);
    EXPECT_EQ(g.left, (15360 - 6450) / 2);
}

TEST(EditorGeometry, CentresASavedSizeAndReadsHalvesAsWholeTwips) {
    TempDir dir;
    // EDIT_L is absent, so left is centred from the saved width and not the default one: (15360 -
    // 8000) / 2 = 3680. The saved top is used, cut to whole twips.
    const EditorGeometry g = ReadEditorGeometry(
        ini(dir, "[Sample_FormPos2]\nEDIT_W=8000\nEDIT_H=4000\nEDIT_T=2287.5\n"), 2, 15360, 11520);
    EXPECT_EQ(g.top, 2287);
    EXPECT_EQ(g.left, (15360 - 8000) / 2);
}

TEST(EditorGeometry, ResetGoesBackToTheDefault) {
    TempDir dir;
    ProfileFile f = ini(dir, "[Sample_FormPos3]\nEDIT_W=9000\nEDIT_H=5000\nEDIT_T=1\nEDIT_L=2\n");
    ResetEditorGeometry(f, 3, 15360, 11520);
    // Reading back with a screen of 1 by 1 proves that the reset stored a place: 4260 and 4455 are
    // centred on the 15360 by 11520 screen, and centring now would give other numbers.
    const EditorGeometry g = ReadEditorGeometry(f, 3, 1, 1);
    EXPECT_EQ(g.width, 6450);
    EXPECT_EQ(g.height, 3000);
    EXPECT_EQ(g.top, 4260);
    EXPECT_EQ(g.left, 4455);
}
