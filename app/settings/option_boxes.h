#pragma once
// The dialog's fifteen on/off check boxes: which option each one holds and where it sits.

#include "core/settings.h"

#include <array>

namespace lumika {

struct OptionBox {
    const char* name;    // control name
    const char* caption; // text beside the box
    bool set;            // SET_n of "SETDATA" rather than TSn of "pach"
    int number;
    int left, top, width; // twips in the dialog
};

inline constexpr std::array<OptionBox, 15> OptionBoxes = {{
    {"Check1", "時報セット", false, 1, 120, 240, 1560},
    {"Check2", "ｺﾋｰﾀｲﾑｾｯﾄ", false, 2, 120, 600, 1560},
    {"Check3", "呼出ｾｯﾄ", false, 3, 120, 960, 1560},
    {"Check4", "音声ｾｯﾄ", false, 4, 1740, 240, 1590},
    {"Check7", "時刻表示", false, 7, 1740, 600, 1590},
    {"Check8", "画面初期位置", false, 8, 1740, 960, 1590},
    {"Check9", "ｻｰﾋﾞｽ ﾘｾｯﾄﾀｲﾑｾｯﾄ", false, 9, 3390, 240, 1980},
    {"Check10", "ﾘｿｰｽ  X10% ﾛ20%", false, 10, 3390, 600, 1980},
    {"Check11", "ｱﾀﾞﾙﾄ ﾓｰﾄﾞ", false, 11, 3390, 960, 1230},
    {"Check12", "ﾌｧｨﾙ表示位置", false, 12, 5430, 240, 1620},
    {"Check14", "ﾀｲﾏｰ音声切替", false, 14, 5430, 600, 1620},
    {"Check15", "居眠りする", true, 1, 5430, 930, 1620},
    {"Check16", "付箋を常に上に", true, 2, 7110, 240, 3420},
    {"Check17", "電卓表示 右位置", true, 3, 7110, 600, 3420},
    {"Check18", "表示枠がずれる(再起動して下さい)", true, 4, 7110, 930, 3420},
}};

inline int& OptionValue(Settings& s, const OptionBox& box) {
    return box.set ? s.set.at(static_cast<std::size_t>(box.number))
                   : s.ts.at(static_cast<std::size_t>(box.number));
}

} // namespace lumika
