/*
 * Checks the message and the failure flag that are derived from an UnpackReport. The report holds
 * an outcome for the whole run and notes on single entries, and UnpackFailed and UnpackMessage
 * both read it, so each case states what the two return. The message has a fixed order, with a
 * blank line between its parts: the outcome, the entries that failed, then the renamed ones.
 */
#include "main/unpack_report.h"

#include <gtest/gtest.h>

using namespace lumika;

namespace {

// Leaves the outcome at its default, so the notes alone decide the result.
UnpackReport withNotes(std::vector<EntryNote> notes) {
    UnpackReport r;
    r.notes = std::move(notes);
    return r;
}

TEST(UnpackReport, OneMessageNamesEveryEntryThatDidNotComeOut) {
    using O = UnpackReport::Outcome;
    UnpackReport noSpace;
    noSpace.outcome = O::NoSpace;
    // This is above 2147483647, so a signed 32-bit count could not carry it into the message.
    noSpace.needed = 3000000001;
    noSpace.available = 1048576;
    UnpackReport cancelled;
    cancelled.outcome = O::Cancelled;
    cancelled.written = {"A.TXT", "B.TXT"};
    UnpackReport mixed = withNotes({{EntryTrouble::Truncated, "BIG.TXT"},
                                    {EntryTrouble::Renamed, "README.TXT", "README (2).TXT"}});
    mixed.outcome = O::Cancelled;
    struct Case {
        UnpackReport report;
        bool failed;
        std::string message;
    };
    // A rename alone is reported but is no failure, while a cancelled run fails even without
    // notes.
    const Case cases[] = {
        {UnpackReport{}, false, ""},
        {withNotes({{EntryTrouble::Damaged, "表.TXT"},
                    {EntryTrouble::UnsafeName, "../../x"},
                    {EntryTrouble::WriteFailed, "RO.TXT", "", 70}}),
         true,
         "次のﾌｧｲﾙは解凍できませんでした。\r\n・表.TXT：CRC エラー（壊れています）"
         "\r\n・../../x：解凍先の外を指す名前です\r\n・RO.TXT：ディスクが書き込み禁止です。"},
        {withNotes({{EntryTrouble::Renamed, "README.TXT", "README (2).TXT"}}), false,
         "同じ名前のﾌｧｲﾙがあったので、別の名前で解凍しました。\r\n・README.TXT → README (2).TXT"},
        {noSpace, true,
         "解凍先の空きが足りません。何も解凍していません。\r\n必要 3000000001 ﾊﾞｲﾄ、空き "
         "1048576 ﾊﾞｲﾄ"},
        {cancelled, true, "解凍を中止しました。\r\nそれまでに解凍した 2 個のﾌｧｲﾙは残っています。"},
        {mixed, true,
         "解凍を中止しました。\r\n\r\n次のﾌｧｲﾙは解凍できませんでした。\r\n・BIG.TXT："
         "圧縮ﾌｧｲﾙが途中で切れています\r\n\r\n同じ名前のﾌｧｲﾙがあったので、別の名前で解凍しました。"
         "\r\n・README.TXT → README (2).TXT"},
        {withNotes({{EntryTrouble::Link, std::string("\x95\x5C", 2)}}), true, // a raw CP932 name
         "次のﾌｧｲﾙは解凍できませんでした。\r\n・表：リンクは解凍しません"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnpackFailed(c.report), c.failed) << c.message;
        EXPECT_EQ(UnpackMessage(c.report), c.message);
    }
}

TEST(UnpackReport, ALongListIsCutAndCounted) {
    std::vector<EntryNote> notes;
    // Makes F0 to F19. The message lists the first twelve, F0 to F11, and counts the other 20 - 12
    // = 8.
    for (int i = 0; i < 20; ++i)
        notes.push_back({EntryTrouble::Damaged, "F" + std::to_string(i)});
    const std::string m = UnpackMessage(withNotes(notes));
    EXPECT_NE(m.find("・F11："), std::string::npos);
    EXPECT_EQ(m.find("・F12："), std::string::npos);
    EXPECT_NE(m.find("ほか 8 件"), std::string::npos);
}

} // namespace
