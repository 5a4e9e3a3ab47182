/*
 * Compares the text and the failure verdict that an UnpackReport yields with the exact wording
 * expected. Reports are built by hand, with an outcome for the whole run and notes for single
 * entries; UnpackFailed and UnpackMessage then judge the same report. Entries that did not come
 * out and entries that came out under another name get separate headings, and the latter alone do
 * not make the run a failure.
 */
#include "main/unpack_report.h"

#include <gtest/gtest.h>

using namespace lumika;

namespace {

UnpackReport withNotes(std::vector<EntryNote> notes) {
    UnpackReport r;
    r.notes = std::move(notes);
    return r;
}

TEST(UnpackReport, OneMessageNamesEveryEntryThatDidNotComeOut) {
    using O = UnpackReport::Outcome;
    UnpackReport noSpace;
    noSpace.outcome = O::NoSpace;
    // Above 2147483647, so a byte count squeezed into a signed 32-bit number would show up in the
    // message.
    noSpace.needed = 3000000001;
    noSpace.available = 1048576;
    UnpackReport cancelled;
    cancelled.outcome = O::Cancelled;
    cancelled.written = {"A.TXT", "B.TXT"};
    // Carries no `written` names, so its message leaves out the sentence about files that remain.
    // The parts that are left are set apart by a blank line, refused entries before renamed ones.
    UnpackReport mixed = withNotes({{EntryTrouble::Truncated, "BIG.TXT"},
                                    {EntryTrouble::Renamed, "README.TXT", "README (2).TXT"}});
    mixed.outcome = O::Cancelled;
    struct Case {
        UnpackReport report;
        bool failed;
        std::string message;
    };
    const Case cases[] = {
        {UnpackReport{}, false, ""},
        {withNotes({{EntryTrouble::Damaged, "表.TXT"},
                    {EntryTrouble::UnsafeName, "../../x"},
                    {EntryTrouble::WriteFailed, "RO.TXT", "", 70}}),
         true,
         "次の 3 個のﾌｧｲﾙは解凍できませんでした。\r\n・表.TXT：CRC エラー（壊れています）"
         "\r\n・../../x：解凍先の外を指す名前です\r\n・RO.TXT：解凍先に書き込む許可がありません"},
        {withNotes({{EntryTrouble::Renamed, "README.TXT", "README (2).TXT"}}), false,
         "次の 1 個は別の名前で解凍しました。\r\n・README.TXT → README (2).TXT"
         "（同じ名前のﾌｧｲﾙがありました）"},
        {noSpace, true,
         "解凍先の空きが足りません。何も解凍していません。\r\n必要 3000000001 ﾊﾞｲﾄ、空き "
         "1048576 ﾊﾞｲﾄ"},
        {cancelled, true, "解凍を中止しました。\r\nそれまでに解凍した 2 個のﾌｧｲﾙは残っています。"},
        {mixed, true,
         "解凍を中止しました。\r\n\r\n次の 1 個のﾌｧｲﾙは解凍できませんでした。\r\n・BIG.TXT："
         "圧縮ﾌｧｲﾙが途中で切れています\r\n\r\n次の 1 個は別の名前で解凍しました。"
         "\r\n・README.TXT → README (2).TXT（同じ名前のﾌｧｲﾙがありました）"},
        {withNotes({{EntryTrouble::Link, std::string("\x95\x5C", 2)}}), true, // a raw CP932 name
         "次の 1 個のﾌｧｲﾙは解凍できませんでした。\r\n・表：リンクは解凍しません"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnpackFailed(c.report), c.failed) << c.message;
        EXPECT_EQ(UnpackMessage(c.report), c.message);
    }
}

TEST(UnpackReport, EachTroubleIsToldInWordsOfUnpacking) {
    struct Case {
        EntryNote note;
        bool failed;
        std::string line;
    };
    using T = EntryTrouble;
    // A note holds the trouble, the entry's name, the new name and an error number. For
    // WriteFailed the number picks the reason: 61 tells of a full disk and 70 of a missing
    // permission, while 27 and 5 use the general wording with the reason in brackets.
    const Case cases[] = {
        {{T::UnsafeName, "../x"}, true, "・../x：解凍先の外を指す名前です"},
        {{T::NoName, "."}, true, "・.：ファイル名がありません"},
        {{T::NoName, ""}, true, "・（名前なし）：ファイル名がありません"},
        {{T::Link, "L"}, true, "・L：リンクは解凍しません"},
        {{T::TooLarge, "B"}, true, "・B：大きすぎます"},
        {{T::Unsupported, "U"}, true, "・U：対応していない圧縮方式です"},
        {{T::Damaged, "D"}, true, "・D：CRC エラー（壊れています）"},
        {{T::Truncated, "T"}, true, "・T：圧縮ﾌｧｲﾙが途中で切れています"},
        {{T::NameTooLong, "N"}, true, "・N：名前が長すぎて書けません"},
        {{T::RestUnreadable, "R"}, true, "・R：これより後ろが壊れていて読めません"},
        {{T::WriteFailed, "F", "", 61}, true, "・F：解凍先のディスクがいっぱいです"},
        {{T::WriteFailed, "F", "", 70}, true, "・F：解凍先に書き込む許可がありません"},
        {{T::WriteFailed, "F", "", 75}, true, "・F：解凍先は書き込めないディスクです"},
        {{T::WriteFailed, "a?b", "", 64}, true, "・a?b：この名前は解凍先のディスクでは使えません"},
        {{T::WriteFailed, "F", "", 27},
         true,
         "・F：書き込めませんでした（ファイルが大きすぎます）"},
        {{T::WriteFailed, "F", "", 5},
         true,
         "・F：書き込めませんでした（ディスクの読み書きに失敗しました）"},
        {{T::Renamed, "A.TXT", "A (2).TXT"},
         false,
         "・A.TXT → A (2).TXT（同じ名前のﾌｧｲﾙがありました）"},
        {{T::Shortened, "長い名前.txt", "長….txt"},
         false,
         "・長い名前.txt → 長….txt（名前が長すぎたので短くしました）"},
        {{T::RootDropped, "a:b.txt", "b.txt"},
         false,
         "・a:b.txt → b.txt（ドライブ名や先頭の「\\」を外しました）"},
    };
    for (const Case& c : cases) {
        const UnpackReport r = withNotes({c.note});
        const std::string m = UnpackMessage(r);
        EXPECT_EQ(UnpackFailed(r), c.failed) << c.line;
        // Cuts off the heading: the text after the first CR LF must be the entry's line and
        // nothing more, not even a line end.
        EXPECT_EQ(m.substr(m.find("\r\n") + 2), c.line);
        EXPECT_EQ(m.find("消去"), std::string::npos) << m; // words of deleting have no place here
        EXPECT_EQ(m.find("ｅｒｒ"), std::string::npos) << m;
    }
}

TEST(UnpackReport, EveryRefusedEntryIsNamed) {
    std::vector<EntryNote> notes;
    // Odd numbers are Damaged and even ones UnsafeName, 15 of each, so the heading's 30 shows that
    // different troubles are counted together.
    for (int i = 1; i <= 30; ++i)
        notes.push_back({i % 2 ? EntryTrouble::Damaged : EntryTrouble::UnsafeName,
                         "F" + std::to_string(i) + ".TXT"});
    notes.push_back({EntryTrouble::Shortened, "LONG.TXT", "L….TXT"});
    const std::string m = UnpackMessage(withNotes(notes));
    // rfind from position 0 can match at the very start and nowhere else, so this heading must
    // open the message.
    EXPECT_EQ(m.rfind("次の 30 個のﾌｧｲﾙは解凍できませんでした。", 0), 0u) << m;
    for (int i = 1; i <= 30; ++i)
        EXPECT_NE(m.find("・F" + std::to_string(i) + ".TXT："), std::string::npos) << i;
    // The shortened entry is not among the 30; it is counted under its own heading.
    EXPECT_NE(m.find("次の 1 個は別の名前で解凍しました。\r\n・LONG.TXT → L….TXT"),
              std::string::npos);
    EXPECT_EQ(m.find("ほか"), std::string::npos); // nothing left uncounted
}

} // namespace
