// A settings file as a home holds it after long use, through the store and back: every key the
// program reads, every reminder entry filled, CP932 text, a quoted launcher path, a comment
// and a section of another window's. Read and written again unchanged it keeps every byte;
// changed values rewrite their own lines and nothing else.

#include "core/password.h"
#include "core/settings_store.h"
#include "core/text_encoding.h"
#include "settings/options_store.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

using namespace lumika;
using lumika::testing::TempDir;

namespace {

std::string two(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// The text a part of entry e of table `table` has in the file, varied from entry to entry.
std::string partValue(EntryPart part, int table, int e) {
    switch (part) {
    case EntryPart::On:
        return e % 3 == 0 ? "0" : "1";
    case EntryPart::Time:
        return two((e * 5 + table) % 24) + ":" + two(e * 7 % 60);
    case EntryPart::Date:
        return "2026-" + two(e % 12 + 1) + "-" + two(e + 5);
    case EntryPart::Weekday:
        return std::to_string(e % 8 + 1);
    case EntryPart::Message:
        break;
    }
    return "第" + std::to_string(e) + "回 ｶｲｷﾞの時間です";
}

struct FullFile {
    TempDir dir;
    std::string hash = StoredPasswordForm("ひみつ");
    std::string text; // UTF-8; the file is its CP932 form

    FullFile() {
        std::vector<std::string> lines = {"; Lumika の設定", "[Sample_FormPos]", "FormLeft=2310",
                                          "FormTop=1485"};
        for (const PopupRow& r : PopupRows) {
            const std::string key(r.soundKey);
            lines.push_back("[" + key + "]");
            lines.push_back(key + "=/home/みか/音/" + r.soundBox.caption + ".wav");
        }
        lines.insert(lines.end(), {"[NAME_NAME]", "NAME=ルミカ", "[pach]"});
        for (const OptionRow& r : Options)
            if (r.section == "pach")
                lines.push_back(std::string(r.key) + "=" + (r.byDefault ? "0" : "1"));
        for (const ReminderKindRow& k : ReminderKinds) {
            int field = 0;
            for (EntryPart part : k.fields) {
                ++field;
                for (int e = 1; e <= ReminderTable::Entries; ++e)
                    lines.push_back(ReminderKey(k.table, field, e) + "=" +
                                    partValue(part, k.table, e));
            }
        }
        lines.push_back("[SETDATA]");
        for (const OptionRow& r : Options)
            if (r.section == "SETDATA")
                lines.push_back(std::string(r.key) + "=" + (r.byDefault ? "0" : "1"));
        lines.insert(lines.end(), {"[Launch_1]",
                                   "FILE_1=\"\"/opt/エディタ 2/bin/edit\"\"",
                                   "NAME_1=エディタ",
                                   "FILE_2=/usr/bin/xterm -e top",
                                   "NAME_2=ﾀｰﾐﾅﾙ",
                                   "FILE_3=",
                                   "NAME_3=",
                                   "FILE_4=/usr/bin/gimp",
                                   "NAME_4=画像",
                                   "FILE_5=",
                                   "NAME_5=",
                                   "[FILE_CP]",
                                   "FILE_1=/home/みか/コピー先/",
                                   "[TMER_POS]",
                                   "TIMER_POS1=120",
                                   "TIMER_POS2=-45",
                                   "TIMER_POS3=3000",
                                   "TIMER_POS4=0",
                                   "[TME_TIME]",
                                   "TIM_K=2",
                                   "[TMER_END]",
                                   "TIMER_END=22:30",
                                   "TIMER_PAS=" + hash,
                                   "[FORMS1]",
                                   "FOX_1=1",
                                   "FOX_2=",
                                   "FOX_3=1",
                                   "FOX_4=",
                                   "FOX_5=",
                                   "[MOVEFORM_1]",
                                   "PSTX_1=10",
                                   "PSTY_1=20"});
        for (const std::string& l : lines)
            text += l + "\r\n";
        dir.write("LUMIKAP.INI", Utf8ToCp932(text));
    }

    // Read at start, written at exit and by the settings dialog's save.
    SharedState readAndWriteBack() const {
        SharedState s;
        SetProgramDir(s, dir.path());
        LoadSettings(s);
        LoadWindowPos(s, ProfileFile::Load(s.SettingsPath));
        EXPECT_TRUE(SaveSettings(s));
        EXPECT_TRUE(SaveOptions(s));
        return s;
    }
    std::string bytes() const { return dir.read("LUMIKAP.INI"); }
};

// `text` with the one line `from` replaced by `to`.
std::string with(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find("\r\n" + from + "\r\n");
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at + 2, from.size(), to);
    return text;
}

TEST(SettingsRoundTrip, AFullFileReadAndWrittenBackKeepsEveryByte) {
    FullFile f;
    const std::string before = f.bytes();
    const SharedState s = f.readAndWriteBack();
    EXPECT_EQ(f.bytes(), before);
    // What it read is what the file says.
    EXPECT_EQ(s.reminders[ReminderKind::Weekly].entry(7).message,
              partValue(EntryPart::Message, 2, 7));
    EXPECT_EQ(s.reminders[ReminderKind::Annual].entry(20).date, (EntryDate{2026, 9, 25}));
    EXPECT_EQ(s.launcher(1).path, "\"/opt/エディタ 2/bin/edit\"");
    EXPECT_EQ(s.CharacterName, "ルミカ");
}

TEST(SettingsRoundTrip, AChangedValueRewritesItsOwnLineOnly) {
    FullFile f;
    SharedState s;
    SetProgramDir(s, f.dir.path());
    LoadSettings(s);
    LoadWindowPos(s, ProfileFile::Load(s.SettingsPath));
    s.reminders[ReminderKind::Breaks].entry(3).on = true;
    s.reminders[ReminderKind::Breaks].entry(4).at = TimeOfDay{7, 5};
    s.reminders[ReminderKind::Weekly].entry(15).message = "新しい会議";
    s.reminders[ReminderKind::Weekly].entry(9).weekday = Weekday::EveryDay;
    s.reminders[ReminderKind::Annual].entry(2).date = EntryDate{2027, 1, 31};
    s.reminders[ReminderKind::Annual].entry(2).at = TimeOfDay{23, 59};
    s.soundPath(PopupKind::Break) = "/home/みか/音/お茶.wav";
    s.CharacterName = "ミカ";
    s.settings.set(Option::Voice, true);
    s.launcher(4).name = "お絵かき";
    s.ClockMode = ClockDisplay::Digital;
    ASSERT_TRUE(SaveSettings(s));
    ASSERT_TRUE(SaveOptions(s));

    std::string want = f.text;
    want = with(want, "TC1(13)=0", "TC1(13)=1");
    want = with(want, "TC1(24)=" + partValue(EntryPart::Time, 1, 4), "TC1(24)=07:05");
    want = with(want, "TC2(315)=" + partValue(EntryPart::Message, 2, 15), "TC2(315)=新しい会議");
    want = with(want, "TC2(49)=" + partValue(EntryPart::Weekday, 2, 9), "TC2(49)=8");
    want = with(want, "TC3(22)=" + partValue(EntryPart::Date, 3, 2), "TC3(22)=2027-01-31");
    want = with(want, "TC3(32)=" + partValue(EntryPart::Time, 3, 2), "TC3(32)=23:59");
    want = with(want, "FILE_WAV2=/home/みか/音/ｺｰﾋｰﾀｲﾑ.wav", "FILE_WAV2=/home/みか/音/お茶.wav");
    want = with(want, "NAME=ルミカ", "NAME=ミカ");
    want = with(want, "TS4=0", "TS4=1");
    want = with(want, "NAME_4=画像", "NAME_4=お絵かき");
    want = with(want, "TIM_K=2", "TIM_K=0");
    EXPECT_EQ(f.bytes(), Utf8ToCp932(want));
}

// Values the program would write otherwise, from an older program or a hand: a one-digit hour,
// a damaged switch, a date or weekday that is none, a time that is none. Each means what the
// clock makes of it and stays as the file has it until it is changed.
TEST(SettingsRoundTrip, FieldsWrittenOtherwiseStayAsTheyAre) {
    TempDir dir;
    const std::string file = "[pach]\r\nTC1(11)=x\r\nTC1(21)=9:05\r\nTC1(22)=ab:cd\r\n"
                             "TC2(41)=9\r\nTC2(21)=１２：３０\r\nTC3(21)=2026-1-5\r\n";
    dir.write("LUMIKAP.INI", Utf8ToCp932(file));
    SharedState s;
    SetProgramDir(s, dir.path());
    LoadSettings(s);
    const ReminderTable& breaks = s.reminders[ReminderKind::Breaks];
    EXPECT_FALSE(breaks.entry(1).on);
    EXPECT_EQ(breaks.entry(1).at, (TimeOfDay{9, 5}));
    EXPECT_EQ(breaks.entry(2).at, std::nullopt);
    EXPECT_EQ(s.reminders[ReminderKind::Weekly].entry(1).weekday, std::nullopt);
    EXPECT_EQ(s.reminders[ReminderKind::Weekly].entry(1).at, (TimeOfDay{12, 30}));
    EXPECT_EQ(s.reminders[ReminderKind::Annual].entry(1).date, std::nullopt);
    ASSERT_TRUE(SaveOptions(s));
    const std::string after = dir.read("LUMIKAP.INI");
    for (std::size_t start = 0, end; (end = file.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        EXPECT_NE(after.find(Utf8ToCp932(file.substr(start, end + 2 - start))), std::string::npos)
            << file.substr(start, end - start);

    // Changed, a field is written as the program writes it.
    s.reminders[ReminderKind::Breaks].entry(1).at = TimeOfDay{9, 6};
    ASSERT_TRUE(SaveOptions(s));
    EXPECT_NE(dir.read("LUMIKAP.INI").find("\r\nTC1(21)=09:06\r\n"), std::string::npos);
}

} // namespace
