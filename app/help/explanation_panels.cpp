/*
 * Holds the layout table of the function explanation and turns its leaders into drawable line
 * segments. The table is built on the first call to ExplanationPanels, and PanelForState searches
 * that one shared, read-only vector. Two coordinate systems meet here: caption boxes and bends are
 * in panel pixels, leader targets in picture pixels. LeaderSegments joins them by adding the
 * picture's position to the target and starting the line at the caption's nearest point. Moving a
 * picture or a box therefore moves the line ends with it, while a bend stays where it was put.
 */
#include "help/explanation_panels.h"

#include <algorithm>

namespace lumika {
namespace {

// Texts several panels share.
constexpr const char* ClockHint =
    "時計：ﾏｳｽ接近にて音声発声　右ｸﾘｯｸ ﾃﾞｼﾞﾀﾙ/ｱﾅﾛｸﾞ切替　左ｸﾘｯｸﾀｲﾏｰ　ｾｯﾄ ﾓｰﾄﾞ";
constexpr const char* ClockHintShort =
    "時計：ﾏｳｽ接近にて音声発声　右ｸﾘｯｸ ﾃﾞｼﾞﾀﾙ/ｱﾅﾛｸﾞ切替　左ｸﾘｯｸﾀｲﾏｰ　ｾｯﾄ ﾓｰﾄ";
constexpr const char* SwitchHint = "機能切替：　　　　　左 ｸﾘｯｸ ﾓｰﾄﾞ切替　右 ｸﾘｯｸ 説明切替";
constexpr const char* SettingsHint = "右   　ｸﾘｯｸ：ｻｰﾋﾞｽ設定　　左ﾀﾞﾌﾞﾙｸﾘｯｸ：ﾌｧｲﾙ操作解除";

// Parts of the main window in picture pixels (the window's client area starts at (1, 1)).
constexpr Spot Clock{30, 9}, PanelButton{104, 12};
// The slots lie 32 pixels apart at one height, so a caption that explains all three, such as
// number 7 of panel 1, gets one leader to each.
constexpr Spot Slot1{17, 113}, Slot2{49, 113}, Slot3{81, 113}, Corner{113, 113};

// The main window in its compact states, near the middle of the panel.
constexpr Spot Middle{84, 80};

// Rows are plain aggregates, so the values must keep the member order of ExplanationPanel: state,
// title, picture position, width, height, captions, leaders. A caption that stops after its box
// takes the defaults: 8.25 points, left-aligned, in "標準明朝".
std::vector<ExplanationPanel> build() {
    using I = Ink;
    // The first number of a leader is the zero-based position of its caption in the same row, so
    // inserting or removing a caption means renumbering the leaders of those after it. The last
    // value is the bend: {} leaves the optional empty and gives a straight line, while Spot{...}
    // sets a corner; Spot{} would be a real bend at (0, 0).
    return {
        {0,
         "ﾒｲﾝ画面",
         Middle,
         123,
         131,
         {{SwitchHint, I::Black, {158, 20, 120, 44}},
          {SettingsHint, I::Magenta, {4, 98, 78, 56}},
          {"Ｄrag & Ｄrop　ﾌｧｲﾙﾏﾈｰｼﾞｬｰからﾌｧｲﾙを選定して彼女に持ってきて下さい",
           I::Red,
           {4, 222, 273, 28}},
          {"ワンタッチメニュー：　彼女の顔を左を押しながら時計の辺りを上まで押し上げる",
           I::Blue,
           {4, 20, 150, 44}},
          {"ボスが来た：　　　　彼女の顔を左を押しながらハートの辺りを上まで押し上げる",
           I::Blue,
           {212, 84, 66, 110}}},
         {{0, PanelButton, {}},
          {3, {30, 4}, {}},
          {3, {40, 70}, {}},
          {4, {112, 6}, Spot{206, 96}},
          {1, {95, 70}, {}},
          {2, {100, 110}, Spot{150, 214}}}},
        {1,
         "ｱｸｾｻﾘｰ_ﾓｰﾄﾞ",
         {84, 62},
         123,
         153,
         {{ClockHint, I::Black, {4, 18, 150, 42}},
          {SwitchHint, I::Black, {158, 18, 120, 42}},
          {"ﾀﾛｯﾄ占い", I::Blue, {4, 64, 76, 14}, 8.25, true, true},
          {"右ｸﾘｯｸ：     今日のｽｹｼﾞｭｰﾙ表示　　　　左ｸﾘｯｸ：ｶﾚﾝﾀﾞｰｽｹｼﾞｭｰﾙ",
           I::Blue,
           {212, 62, 66, 66}},
          {SettingsHint, I::Magenta, {4, 84, 76, 56}},
          {"電卓機能", I::Blue, {212, 136, 66, 14}},
          {"多機能付箋", I::Blue, {212, 164, 66, 14}},
          {"右ｸﾘｯｸ：　　内容表示左ｸﾘｯｸ：　　TXT内容を　取り出し", I::Blue, {4, 222, 136, 42}},
          {"左ｸﾘｯｸにて　ｸﾘｯﾌﾟﾎﾞｰﾄﾞよりTXT預け入れ", I::Blue, {144, 222, 134, 42}}},
         {{0, Clock, {}},
          {1, PanelButton, {}},
          {2, {77, 20}, Spot{161, 76}},
          {3, {113, 49}, {}},
          {4, {60, 70}, {}},
          {5, {113, 81}, {}},
          {6, {113, 118}, Spot{206, 171}},
          {7, Slot1, {}},
          {7, Slot2, {}},
          {7, Slot3, {}},
          {8, {17, 120}, {}},
          {8, {49, 120}, {}},
          {8, {81, 120}, {}}}},
        {2,
         "ﾗﾝﾁｬｰ_ﾓｰﾄﾞ",
         {36, 76},
         121,
         23,
         {{"未登録ﾗﾝﾁｬｰ：ﾌｧｲﾙﾏﾈｰｼﾞｬｰからEXEﾌｧｲﾙをD_Dして下さい。", I::Magenta, {4, 22, 273, 28}},
          {"登録済みﾗﾝﾁｬｰ：　 　　　　　　左ｸﾘｯｸにて登録ﾌﾟﾛｸﾞﾗﾑの実行　　　　　　　　　　　　"
           "　　　　  左ﾀﾞﾌﾞﾙｸﾘｯｸにて登録ﾌｧｲﾙの削除。",
           I::Blue,
           {60, 128, 200, 70}}},
         {{0, {108, 12}, Spot{200, 60}}, {1, {12, 12}, Spot{48, 140}}}},
        {3,
         "ＣＤﾌﾟﾚｲﾔｰ_ﾓｰﾄﾞ",
         {36, 72},
         122,
         22,
         {{"ＣＤﾌﾟﾚｲﾔｰ切替：　　他のＣＤプレイャーとの切替ができます。",
           I::Black,
           {130, 22, 148, 40}},
          {"Ｓｔｏｐ：　停止", I::Blue, {122, 114, 150, 20}, 9.75},
          {"Ｐｌａｙ：　再生", I::Blue, {87, 138, 150, 20}, 9.75},
          {"Ｐｒｅｖ：１っ進める", I::Blue, {52, 186, 160, 20}, 9.75},
          {"Ｎｅｘｔ：１つ戻す", I::Blue, {69, 162, 160, 20}, 9.75}},
         // The player's buttons: previous, next, play, pause, stop, eject, then the switch.
         {{0, {113, 11}, {}},
          {1, {79, 11}, Spot{115, 123}},
          {2, {44, 11}, Spot{80, 147}},
          {3, {9, 11}, Spot{45, 195}},
          {4, {26, 11}, Spot{62, 171}}}},
        {4,
         "ﾌｧｲﾙ保管_ﾓｰﾄﾟ",
         {29, 72},
         223,
         131,
         {{ClockHintShort, I::Black, {4, 16, 136, 52}},
          {SwitchHint, I::Black, {144, 16, 134, 52}},
          {"処理をするﾌｧｲﾙ選択", I::Black, {190, 206, 88, 26}},
          {SettingsHint, I::Magenta, {4, 240, 274, 28}},
          {"右ｸﾘｯｸ：移動先設定左ｸﾘｯｸ：移動決定", I::Blue, {80, 206, 106, 26}},
          {"ゴミ箱：ﾌｧｲﾙ消去決定", I::Blue, {4, 206, 72, 26}}},
         {{0, Clock, Spot{40, 70}},
          {1, PanelButton, Spot{190, 70}},
          {2, {171, 36}, {}},
          {2, {171, 50}, {}},
          {2, {171, 64}, {}},
          {3, {60, 40}, Spot{78, 150}},
          {4, {50, 113}, {}},
          {4, {100, 113}, {}},
          {5, Slot1, {}}}},
        {5,
         "WINDOWS管理ﾓｰﾄﾞ",
         Middle,
         123,
         131,
         {{ClockHintShort, I::Black, {4, 18, 150, 44}},
          {SwitchHint, I::Black, {158, 18, 120, 44}},
          {"リソース：　S=_ｼｽﾃﾑﾘｿｰｽ G=_GDIﾘｿｰｽ U=_Userﾘｿｰｽ 左ｸﾘｯｸにて音声出力",
           I::Blue,
           {4, 66, 76, 82}},
          {SettingsHint, I::Magenta, {210, 66, 68, 82}},
          {"終了設定時間", I::Magenta, {4, 150, 76, 14}},
          {"WINDOWS　　ﾘｽﾀｰﾄ", I::Black, {210, 156, 68, 28}},
          {"ﾊﾟｽﾜｰﾄﾞｾｯﾄ中　Ｐﾏｰｸ", I::Magenta, {4, 214, 100, 26}},
          {"右ｸﾘｯｸ：             終了ﾀｲﾏｰ_ﾊﾟｽﾜｰﾄﾞ設定　左ｸﾘｯｸ：　　　　　WINDOWS終了",
           I::Magenta,
           {108, 214, 170, 40}},
          {"終了ﾀｲﾏｰｾｯﾄ中点滅", I::Magenta, {4, 172, 76, 28}}},
         {{0, Clock, {}},
          {1, PanelButton, {}},
          {2, {21, 59}, {}},
          {2, {21, 75}, {}},
          {2, {21, 91}, {}},
          {3, {80, 55}, {}},
          {4, {12, 105}, Spot{90, 157}},
          {5, {97, 113}, {}},
          {6, {8, 117}, Spot{60, 205}},
          {7, {49, 113}, Spot{140, 205}},
          {8, {8, 117}, {}}}},
        {10,
         "ﾌｧｲﾙ操作_ﾓｰﾄﾞ",
         Middle,
         123,
         131,
         {{ClockHint, I::Black, {4, 18, 150, 44}},
          {"機能切替：　　　　　左 ｸﾘｯｸ ﾓｰﾄﾞ切替　右 ｼﾘｯｸ 説明切替", I::Black, {158, 18, 120, 44}},
          {SettingsHint, I::Magenta, {4, 66, 76, 70}},
          {"ゴミ箱：　　D_Dにて預けたﾌｧｲﾙの全てを消去します。", I::Blue, {4, 146, 76, 54}},
          {"ＬＺＨ拡張子のファィルを解凍します", I::Blue, {210, 140, 68, 54}},
          {"D_D で取り入れたファイルをすべて彼女が表示", I::Blue, {144, 216, 134, 40}},
          {"D_D で取り入れたﾌｧｲﾙをすべて彼女へ移動又は選択移動", I::Blue, {4, 216, 136, 40}}},
         {{0, Clock, Spot{60, 70}},
          {1, PanelButton, {}},
          {2, {60, 60}, {}},
          {3, Slot1, Spot{92, 173}},
          {4, {113, 118}, Spot{204, 167}},
          {5, Slot3, Spot{160, 206}},
          {6, Slot2, Spot{120, 206}}}},
    };
}

// The point of the box closest to `s`, found by clamping each coordinate on its own. A spot inside
// the box comes back unchanged.
Spot nearestOn(const PanelBox& b, Spot s) {
    // The -1 keeps the result on the last pixel that PanelBox::contains accepts: a box at left 4
    // with width 150 ends at x = 153. std::clamp needs its lower bound not to exceed the upper, so
    // a box must be at least one pixel wide and high.
    return {std::clamp(s.x, b.left, b.left + b.width - 1),
            std::clamp(s.y, b.top, b.top + b.height - 1)};
}

} // namespace

// The vector is built once and never changed afterwards, so pointers and references into it stay
// valid while the program runs.
const std::vector<ExplanationPanel>& ExplanationPanels() {
    static const std::vector<ExplanationPanel> panels = build();
    return panels;
}

// Compares the state of each row instead of indexing, because state and position differ: state 10
// sits at index 6, and states 6 to 9 have no row.
const ExplanationPanel* PanelForState(int state) {
    for (const ExplanationPanel& p : ExplanationPanels())
        if (p.state == state)
            return &p;
    return nullptr;
}

// Example from panel 0, whose picture is at (84, 80): target (30, 4) becomes (114, 84). Caption 3
// covers x 4 to 153 and y 20 to 63, so its nearest point is (114, 63) and the leader is one
// vertical line between the two.
std::vector<Segment> LeaderSegments(const ExplanationPanel& panel, const Leader& leader) {
    const Spot end{panel.pictureAt.x + leader.target.x, panel.pictureAt.y + leader.target.y};
    // at() throws std::out_of_range for a wrong caption number; a negative one turns into a huge
    // index in the cast and is caught as well.
    const PanelBox& from = panel.captions.at(static_cast<std::size_t>(leader.caption)).box;
    if (!leader.bend)
        return {{nearestOn(from, end), end}};
    // With a bend, the start is the caption point nearest to the bend, not to the target. In panel
    // 0, caption 4 with bend (206, 96) and target (112, 6) gives (212, 96) to (206, 96), then on
    // to (196, 86).
    return {{nearestOn(from, *leader.bend), *leader.bend}, {*leader.bend, end}};
}

} // namespace lumika
