// A user's old files through every reader and writer of the program's text files: read and
// written back without an edit, each file is byte for byte what it was; edited in one place,
// it differs only there. The files hold what long-time users bring: half-width katakana, NEC
// and IBM characters beside their twins, 0x5C second bytes, EUDC, a missing final line break,
// a final Ctrl-Z, lone CR and LF breaks, UTF-8 behind the mark, binary garbage, a 5 MB line.

#include "byte_diff.h"
#include "calendar/schedule_store.h"
#include "core/profile_file.h"
#include "notes/note_text_file.h"
#include "temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

using namespace lumika;
using lumika::testing::ByteDiff;
using lumika::testing::TempDir;

namespace {

struct OldFile {
    const char* name;
    std::string bytes;
};

std::string garbage() {
    std::mt19937 random(27);
    std::string out(4096, '\0');
    for (char& c : out)
        c = static_cast<char>(random() & 0xFF);
    return out;
}

const std::vector<OldFile>& OldFiles() {
    static const std::vector<OldFile> files{
        {"halfwidth_katakana", "\xC3\xBD\xC4 \xB6\xC0\xB6\xC5\r\n\xCA\xDF\xDD"},
        // ≒ ≡ ∵ 纊 褜 ＂ ⅰ in NEC and NEC-selected IBM codes, then ⅰ 纊 ≒ in their other codes.
        {"nec_and_ibm_twins",
         "\x87\x90\x87\x91\x87\x9A\xED\x40\xED\x41\xEE\xFC\xEE\xEF\r\n\xFA\x40\xFA\x5C\x81\xE0"},
        {"second_bytes_0x5c", "\x95\x5C\x8E\xA6\x83\x5C\x83\x74\x83\x67\r\n\x97\x5C\x92\xE8"},
        {"eudc", "\xF0\x40\xF9\xFC\r\n\xF5\x9F"},
        {"no_final_line_break", "\x88\xEA\x8D\x73\x96\xDA\r\n\x93\xF1\x8D\x73\x96\xDA"},
        {"final_ctrl_z", "\x83\x81\x83\x82\r\n\x1A"},
        {"lone_cr_and_lone_lf", "a\rb\nc\r\nd\r"},
        {"utf8_behind_the_mark", "\xEF\xBB\xBF\xF0\x9F\x98\x80 \xE2\x89\x92\r\n\xE3\x80\x9C"},
        {"bytes_that_are_no_character", "a\x80\xA0\xFD\xFE\xFF\r\n\x85\x40\x81"},
        {"binary_garbage", garbage()},
        {"five_mb_line", "\x87\x90" + std::string(5 * 1024 * 1024, 'a') + "\r\nz"},
    };
    return files;
}

// `text` with "★" at the start of its second line (or at its start when it has one line).
std::string withStar(const std::string& text) {
    const std::size_t lf = text.find('\n');
    return std::string(text).insert(lf == std::string::npos ? 0 : lf + 1, "★");
}

// The bytes an edit by withStar gives: ★ in the file's form after the first line break.
std::string withStarBytes(const std::string& bytes) {
    const bool utf8 = bytes.starts_with("\xEF\xBB\xBF");
    const std::size_t brk = bytes.find_first_of("\r\n");
    std::size_t at = utf8 ? 3 : 0;
    if (brk != std::string::npos)
        at = brk + (bytes.compare(brk, 2, "\r\n") == 0 ? 2 : 1);
    return std::string(bytes).insert(at, utf8 ? "\xE2\x98\x85" : "\x81\x9A");
}

// The bytes a reader that takes only the first `window` bytes shows, never half a character
// (these files are cut in single-byte text).
std::string shown(const std::string& bytes, std::size_t window) {
    return bytes.substr(0, window);
}

class OldFileComesBack : public ::testing::TestWithParam<OldFile> {};

TEST_P(OldFileComesBack, AsANote) {
    const std::string& bytes = GetParam().bytes;
    TempDir dir;
    const std::string path = dir.file("PST1.INI");
    dir.write("PST1.INI", bytes);
    const std::string text = *ReadNoteTextFile(path);
    ASSERT_TRUE(WriteNoteTextFile(path, text));
    EXPECT_TRUE(dir.read("PST1.INI") == bytes) << ByteDiff(bytes, dir.read("PST1.INI"));

    ASSERT_TRUE(WriteNoteTextFile(path, withStar(text)));
    const std::string edited = withStarBytes(shown(bytes, NoteTextMaxBytes));
    EXPECT_TRUE(dir.read("PST1.INI") == edited) << ByteDiff(edited, dir.read("PST1.INI"));
}

TEST_P(OldFileComesBack, AsASchedule) {
    const std::string bytes = " 4 6 3" + GetParam().bytes;
    TempDir home;
    const ScheduleStore store(home.path());
    const DayDate day{1996, 5, 1};
    std::filesystem::create_directories(home.file("DAY"));
    home.write("DAY/19960501.DAY", bytes);
    Schedule s = *store.read(day);
    ASSERT_TRUE(store.save(day, s));
    EXPECT_TRUE(home.read("DAY/19960501.DAY") == bytes)
        << ByteDiff(bytes, home.read("DAY/19960501.DAY"));

    s.text = withStar(s.text);
    EXPECT_EQ(SavingCutsTheFile(s), bytes.size() > ScheduleReadLimit);
    ASSERT_TRUE(store.save(day, s));
    const std::string edited =
        " 4 6 3" + withStarBytes(shown(GetParam().bytes, ScheduleReadLimit - ScheduleCodeBytes));
    EXPECT_TRUE(home.read("DAY/19960501.DAY") == edited)
        << ByteDiff(edited, home.read("DAY/19960501.DAY"));
}

TEST_P(OldFileComesBack, AsAProfileValue) {
    // The file's bytes as a value between two bars (so that no blank or quote at either end
    // is taken off), then as lines of their own, under a comment and a second "K".
    std::string value = "|" + GetParam().bytes + "|";
    for (char& c : value)
        if (c == '\r' || c == '\n')
            c = ' ';
    const std::string head = ";\x87\x90 comment\r\n[a]\r\nK=" + value;
    const std::string tail = "\r\nK=second\r\n" + GetParam().bytes + "\r\n[b]\r\nL=1";
    const std::string bytes = head + tail;
    TempDir dir;
    dir.write("a.ini", bytes);
    ProfileFile ini = ProfileFile::Load(dir.file("a.ini"));
    const std::string read = ini.getString("a", "K", "", WholeValue);
    ini.setString("a", "K", read);
    ini.setString("b", "L", ini.getString("b", "L", "", 50));
    ASSERT_TRUE(ini.save());
    EXPECT_TRUE(dir.read("a.ini") == bytes) << ByteDiff(bytes, dir.read("a.ini"));

    ini.setString("a", "K", read + "★");
    ASSERT_TRUE(ini.save());
    const std::string edited = head + "\x81\x9A" + tail;
    EXPECT_TRUE(dir.read("a.ini") == edited) << ByteDiff(edited, dir.read("a.ini"));
}

INSTANTIATE_TEST_SUITE_P(Files, OldFileComesBack, ::testing::ValuesIn(OldFiles()),
                         [](const auto& info) { return info.param.name; });

} // namespace
