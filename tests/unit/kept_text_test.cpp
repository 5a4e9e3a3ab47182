// A text written back over the bytes it was read from: what the user left alone keeps its
// bytes, what is new is written by the text policy.

#include "byte_diff.h"
#include "core/common_items.h"
#include "core/kept_text.h"
#include "core/text_encoding.h"
#include "temp_dir.h"

#include <functional>
#include <gtest/gtest.h>

using namespace lumika;
using lumika::testing::ByteDiff;
using lumika::testing::Repeat;

namespace {

// NEC row 13, NEC-selected IBM and IBM characters: each reads as the same character as another
// code (≒ 81E0, ≡ 81DF, ∵ 81E6, 纊 FA5C, 褜 FA5D, ＂ FA57, ⅰ FA40), which is what CP932 writes.
const std::string Duplicates = "\x87\x90\x87\x91\x87\x9A\xED\x40\xED\x41\xEE\xFC\xEE\xEF";

std::string lines(int from, int to, const std::string& word) {
    std::string out;
    for (int k = from; k < to; ++k)
        out += word + std::to_string(k) + "\r\n";
    return out;
}

struct EditCase {
    const char* name;
    std::string before;
    LineBreaks breaks;
    std::function<std::string(std::string)> edit; // what the user does to the text as read
    std::string after;
};

std::string replaced(std::string text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

class KeptText : public ::testing::TestWithParam<EditCase> {};

TEST_P(KeptText, KeepsTheBytesOfWhatTheUserLeftAlone) {
    const EditCase& c = GetParam();
    const std::string text = c.edit(ReadText(c.before, c.breaks));
    const std::string written = WriteText(text, c.before, c.breaks);
    EXPECT_TRUE(written == c.after) << ByteDiff(c.after, written);
    EXPECT_EQ(ReadText(written, c.breaks), LfLines(text)); // and it reads as what was typed
}

const auto same = [](std::string t) { return t; };

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptText,
    ::testing::Values(
        EditCase{"unchanged", "\x80" + Duplicates + "a\rb\nc\r\n\x1A", LineBreaks::Lf, same,
                 "\x80" + Duplicates + "a\rb\nc\r\n\x1A"},
        EditCase{"one_character_typed_after_duplicates", Duplicates, LineBreaks::Lf,
                 [](std::string t) { return t + "あ"; }, Duplicates + "\x82\xA0"},
        EditCase{"typed_between_them",
                 "ab\x87\x90"
                 "cd",
                 LineBreaks::AsInFile, [](std::string t) { return replaced(t, "b", "bX"); },
                 "abX\x87\x90"
                 "cd"},
        EditCase{"two_edits_far_apart", "\x87\x90" + Repeat("x", 500) + "\xED\x40",
                 LineBreaks::AsInFile,
                 [](std::string t) { return replaced(replaced(t, "xx", "yx"), "x纊", "z纊"); },
                 "\x87\x90y" + Repeat("x", 498) + "z\xED\x40"},
        EditCase{"untouched_lines_keep_their_breaks", "one\rtwo\nthree\r\nfour", LineBreaks::Lf,
                 [](std::string t) { return replaced(t, "two", "TWO"); },
                 "one\rTWO\nthree\r\nfour"},
        EditCase{"a_new_line_break_is_cr_lf", "a\rb", LineBreaks::Lf,
                 [](std::string t) { return t + "\nc"; }, "a\rb\r\nc"},
        EditCase{"bytes_that_are_no_character_stay", "\x80\x8A\xBF\xFD\x81", LineBreaks::Lf,
                 [](std::string t) { return "!" + t; }, "!\x80\x8A\xBF\xFD\x81"},
        EditCase{"a_utf8_file_stays_utf8",
                 "\xEF\xBB\xBF"
                 "abc",
                 LineBreaks::Lf, [](std::string t) { return t + "d"; },
                 "\xEF\xBB\xBF"
                 "abcd"},
        EditCase{"cp932_that_cannot_hold_the_text_becomes_utf8", "\x87\x90\xFD", LineBreaks::Lf,
                 [](std::string t) { return t + "😀"; },
                 "\xEF\xBB\xBF\xE2\x89\x92\xFD\xF0\x9F\x98\x80"},
        // A kept lead byte before a new trail byte would read as 、 (81 41): UTF-8 keeps the
        // two apart.
        EditCase{"a_kept_lead_byte_never_joins_a_new_trail", "\x81 ", LineBreaks::Lf,
                 [](std::string t) { return replaced(t, " ", "A"); },
                 "\xEF\xBB\xBF\x81"
                 "A"},
        // A rewrite too large to search character by character: the lines found once in each
        // text keep their bytes, also between the rewrite and a later change.
        EditCase{"a_large_rewrite_leaves_the_lines_around_it",
                 "\x87\x90\r\n" + lines(0, 2000, "old") + "\x87\x91\r\nend", LineBreaks::Lf,
                 [](std::string t) {
                     return replaced(replaced(t, LfLines(lines(0, 2000, "old")),
                                              LfLines(lines(0, 1500, "new"))),
                                     "end", "END");
                 },
                 "\x87\x90\r\n" + lines(0, 1500, "new") + "\x87\x91\r\nEND"}),
    [](const auto& info) { return info.param.name; });

TEST(KeptText, APathsBytesThatAreNoUtf8AreTheCodePointsTheyReadAs) {
    // A path is bytes: written as it came from the file, it is the same value.
    const std::string before = "\xEF\xBB\xBF/mnt/\x95\x5C";
    EXPECT_EQ(WriteText("/mnt/\x95\x5C", before, LineBreaks::AsInFile), before);
    EXPECT_EQ(WriteText("/mnt/\x95\x5C", "", LineBreaks::AsInFile), before);
}

TEST(CommonItems, FindsWhatAShortestEditScriptKeeps) {
    const struct {
        std::string a, b;
        std::size_t kept;
    } cases[] = {{"", "", 0},          {"abc", "", 0},           {"", "abc", 0},
                 {"abc", "abc", 3},    {"abcabba", "cbabac", 4}, {"xaybzc", "abc", 3},
                 {"abc", "xaybzc", 3}, {"aaaa", "aa", 2}};
    for (const auto& c : cases) {
        const auto kept = CommonItems(
            c.a.size(), c.b.size(), [&](std::size_t i, std::size_t j) { return c.a[i] == c.b[j]; },
            100);
        ASSERT_TRUE(kept) << c.a << " " << c.b;
        EXPECT_EQ(kept->size(), c.kept) << c.a << " " << c.b;
        for (std::size_t k = 0; k < kept->size(); ++k) {
            const auto [i, j] = (*kept)[k];
            EXPECT_EQ(c.a[i], c.b[j]);
            if (k > 0) {
                EXPECT_GT(i, (*kept)[k - 1].first);
                EXPECT_GT(j, (*kept)[k - 1].second);
            }
        }
    }
}

TEST(CommonItems, GivesUpBeyondItsBound) {
    const std::string a(50, 'a'), b(50, 'b');
    auto same = [&](std::size_t i, std::size_t j) { return a[i] == b[j]; };
    EXPECT_FALSE(CommonItems(a.size(), b.size(), same, 99));
    EXPECT_TRUE(CommonItems(a.size(), b.size(), same, 100));
}

} // namespace
