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

// The text entry e of a table keeps in field f, varied from entry to entry.
std::string fieldValue(int table, int field, int e) {
    const bool time = (table != 3 && field == 2) || (table == 3 && field == 3);
    if (field == 1)
        return e % 3 == 0 ? "0" : "1";
    if (time)
        return two((e * 5 + table) % 24) + ":" + two(e * 7 % 60);
    if (table == 3 && field == 2)
        return "2026-" + two(e % 12 + 1) + "-" + two(e + 5);
    if (table == 2 && field == 4)
        return std::to_string(e % 8 + 1);
    return "第" + std::to_string(e) + "回 ｶｲｷﾞの時間です"; // the calls' messages
}

struct FullFile {
    TempDir dir;
    std::string hash = StoredPasswordForm("ひみつ");
    std::string text; // UTF-8; the file is its CP932 form

    FullFile() {
        std::vector<std::string> lines = {"; Lumika の設定", "[Sample_FormPos]", "FormLeft=2310",
                                          "FormTop=1485"};
        const char* sounds[] = {"アラーム", "休憩", "呼出", "年間"};
        for (int i = 1; i <= 4; ++i) {
            const std::string key = "FILE_WAV" + std::to_string(i);
            lines.push_back("[" + key + "]");
            lines.push_back(key + "=/home/みか/音/" + sounds[i - 1] + ".wav");
        }
        lines.insert(lines.end(), {"[NAME_NAME]", "NAME=ルミカ", "[pach]"});
        for (const OptionRow& r : Options)
            if (r.section == "pach")
                lines.push_back(std::string(r.key) + "=" + (r.byDefault ? "0" : "1"));
        for (int table = 1; table <= 3; ++table)
            for (int field = 1; field <= (table == 1 ? 2 : 4); ++field)
                for (int e = 1; e <= ReminderTable::Entries; ++e)
                    lines.push_back(ReminderKey(table, field, e) + "=" +
                                    fieldValue(table, field, e));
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
    EXPECT_EQ(s.reminders.weekly.at(7, 3), fieldValue(2, 3, 7));
    EXPECT_EQ(s.reminders.annual.at(20, 2), "2026-09-25");
    EXPECT_EQ(s.LauncherPaths[1], "\"/opt/エディタ 2/bin/edit\"");
    EXPECT_EQ(s.CharacterName, "ルミカ");
}

TEST(SettingsRoundTrip, AChangedValueRewritesItsOwnLineOnly) {
    FullFile f;
    SharedState s;
    SetProgramDir(s, f.dir.path());
    LoadSettings(s);
    LoadWindowPos(s, ProfileFile::Load(s.SettingsPath));
    s.reminders.breaks.at(3, 1) = "1";
    s.reminders.breaks.at(4, 2) = "07:05";
    s.reminders.weekly.at(15, 3) = "新しい会議";
    s.reminders.weekly.at(9, 4) = "8";
    s.reminders.annual.at(2, 2) = "2027-01-31";
    s.reminders.annual.at(2, 3) = "23:59";
    s.soundPath(PopupKind::Break) = "/home/みか/音/お茶.wav";
    s.CharacterName = "ミカ";
    s.settings.set(Option::Voice, true);
    s.LauncherNames[4] = "お絵かき";
    s.ClockMode = 0;
    ASSERT_TRUE(SaveSettings(s));
    ASSERT_TRUE(SaveOptions(s));

    std::string want = f.text;
    want = with(want, "TC1(13)=0", "TC1(13)=1");
    want = with(want, "TC1(24)=" + fieldValue(1, 2, 4), "TC1(24)=07:05");
    want = with(want, "TC2(315)=" + fieldValue(2, 3, 15), "TC2(315)=新しい会議");
    want = with(want, "TC2(49)=" + fieldValue(2, 4, 9), "TC2(49)=8");
    want = with(want, "TC3(22)=" + fieldValue(3, 2, 2), "TC3(22)=2027-01-31");
    want = with(want, "TC3(32)=" + fieldValue(3, 3, 2), "TC3(32)=23:59");
    want = with(want, "FILE_WAV2=/home/みか/音/休憩.wav", "FILE_WAV2=/home/みか/音/お茶.wav");
    want = with(want, "NAME=ルミカ", "NAME=ミカ");
    want = with(want, "TS4=0", "TS4=1");
    want = with(want, "NAME_4=画像", "NAME_4=お絵かき");
    want = with(want, "TIM_K=2", "TIM_K=0");
    EXPECT_EQ(f.bytes(), Utf8ToCp932(want));
}

} // namespace
