/*
 * Holds the explanation panels as one table and works out where their leader lines run. Each entry
 * gives a picture position, captions and leaders, and a leader names its caption by index and its
 * target by a control or a spot in the picture. LeaderEnd turns that target into panel pixels, and
 * LeaderSegments joins it to the nearest edge of the caption, by way of the bend if there is one.
 * Picture sizes and control places are asked of the panel chain rather than stored here, so only
 * the texts, boxes, offsets and bends are kept by hand.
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
// The runs of full-width spaces are layout, not slack: they part the phrases so that a wrapped
// caption breaks between them. Shortening them can change where the lines fall.
constexpr const char* SwitchHint = "機能切替：　　　　　左 ｸﾘｯｸ ﾓｰﾄﾞ切替　右 ｸﾘｯｸ 説明切替";
constexpr const char* SettingsHint = "右   　ｸﾘｯｸ：ｻｰﾋﾞｽ設定　　左ﾀﾞﾌﾞﾙｸﾘｯｸ：ﾌｧｲﾙ操作解除";

// The clock text in picture pixels (the window's client area starts at (1, 1)); the clock
// places it itself, outside the panel chain.
constexpr Spot Clock{30, 9};

// Spots inside a control, from its top left: the middle of an icon, a launch button and a
// read-out, a lower spot of an icon, and the CD player's buttons.
constexpr Spot IconMiddle{16, 16}, LauncherMiddle{12, 12}, ReadoutMiddle{20, 8};
// Lower than IconMiddle so that two leaders to one control end apart: in state 1, Slot1 has one
// ending at y 16 for the caption on the right click and one at y 23 for the caption on dropping
// text in.
constexpr Spot IconLow{16, 21}, SlotLow{16, 23};
constexpr Spot PrevButton{9, 11}, NextButton{26, 11}, PlayButton{44, 11}, StopButton{79, 11};

// The main window in its compact states, near the middle of the panel.
constexpr Spot Middle{84, 80};

// A leader to a control of the panel chain, to a spot inside it (the middle of an icon unless
// told), and one to a part of her picture.
Leader to(int caption, PanelControl control, Spot in, std::optional<Bend> bend = {}) {
    return {caption, control, in, bend};
}
// A Bend as third argument picks this overload and a Spot picks the one above, so to(2,
// C::TarotIcon, elbow(76)) still ends at the middle of the icon.
Leader to(int caption, PanelControl control, std::optional<Bend> bend = {}) {
    return to(caption, control, IconMiddle, bend);
}
// With no control, LeaderEnd adds nothing for one, and `at` counts from the picture's own top
// left.
Leader toPicture(int caption, Spot at, std::optional<Bend> bend = {}) {
    return {caption, std::nullopt, at, bend};
}

Bend at(int x, int y) {
    return {x, y};
}
// The missing x is filled in by LeaderSegments from the leader's end, which makes the last stretch
// vertical. When y also lies within the caption's rows the first stretch is level: elbow(123)
// belongs to a caption covering rows 114 to 133, so the line leaves its side at row 123. Moving
// such a caption up or down means moving its elbow too.
Bend elbow(int y) {
    return {std::nullopt, y};
}

// Within an entry the order is state, frame caption, picture position, captions, leaders. The
// first number of a leader is a position in that entry's caption list, so inserting or reordering
// captions means renumbering the leaders after them. Several leaders may share a caption, as the
// three slots of state 1 do.
std::vector<ExplanationPanel> build() {
    using I = Ink;
    using C = PanelControl;
    return {
        {0,
         "ﾒｲﾝ画面",
         Middle,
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
         {to(0, C::PanelButton), toPicture(3, {30, 4}), toPicture(3, {40, 70}),
          to(4, C::PanelButton, {24, 10}, at(206, 96)), toPicture(1, {95, 70}),
          toPicture(2, {100, 110}, at(150, 214))}},
        {1,
         "ｱｸｾｻﾘｰ_ﾓｰﾄﾞ",
         {84, 62},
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
         {toPicture(0, Clock), to(1, C::PanelButton), to(2, C::TarotIcon, elbow(76)),
          to(3, C::CalendarIcon), toPicture(4, {60, 70}), to(5, C::CalculatorIcon),
          to(6, C::ComposerIcon, IconLow, at(206, 171)), to(7, C::Slot1), to(7, C::Slot2),
          to(7, C::Slot3), to(8, C::Slot1, SlotLow), to(8, C::Slot2, SlotLow),
          to(8, C::Slot3, SlotLow)}},
        {2,
         "ﾗﾝﾁｬｰ_ﾓｰﾄﾞ",
         {36, 76},
         {{"未登録ﾗﾝﾁｬｰ：ﾌｧｲﾙﾏﾈｰｼﾞｬｰからEXEﾌｧｲﾙをD_Dして下さい。", I::Magenta, {4, 22, 273, 28}},
          {"登録済みﾗﾝﾁｬｰ：　 　　　　　　左ｸﾘｯｸにて登録ﾌﾟﾛｸﾞﾗﾑの実行　　　　　　　　　　　　"
           "　　　　  左ﾀﾞﾌﾞﾙｸﾘｯｸにて登録ﾌｧｲﾙの削除。",
           I::Blue,
           {60, 128, 200, 70}}},
         {to(0, C::Launcher5, LauncherMiddle, at(200, 60)),
          to(1, C::Launcher1, LauncherMiddle, at(48, 140))}},
        {3,
         "ＣＤﾌﾟﾚｲﾔｰ_ﾓｰﾄﾞ",
         {36, 72},
         {{"ＣＤﾌﾟﾚｲﾔｰ切替：　　他のＣＤプレイャーとの切替ができます。",
           I::Black,
           {130, 22, 148, 40}},
          {"Ｓｔｏｐ：　停止", I::Blue, {122, 114, 150, 20}, 9.75},
          {"Ｐｌａｙ：　再生", I::Blue, {87, 138, 150, 20}, 9.75},
          {"Ｐｒｅｖ：１っ進める", I::Blue, {52, 186, 160, 20}, 9.75},
          {"Ｎｅｘｔ：１つ戻す", I::Blue, {69, 162, 160, 20}, 9.75}},
         {to(0, C::CdSwitch, {7, 11}), to(1, C::CdPlayer, StopButton, elbow(123)),
          to(2, C::CdPlayer, PlayButton, elbow(147)), to(3, C::CdPlayer, PrevButton, elbow(195)),
          to(4, C::CdPlayer, NextButton, elbow(171))}},
        {4,
         "ﾌｧｲﾙ保管_ﾓｰﾄﾟ",
         {29, 72},
         {{ClockHintShort, I::Black, {4, 16, 136, 52}},
          {SwitchHint, I::Black, {144, 16, 134, 52}},
          {"処理をするﾌｧｲﾙ選択", I::Black, {190, 206, 88, 26}},
          {SettingsHint, I::Magenta, {4, 240, 274, 28}},
          {"右ｸﾘｯｸ：移動先設定左ｸﾘｯｸ：移動決定", I::Blue, {80, 206, 106, 26}},
          {"ゴミ箱：ﾌｧｲﾙ消去決定", I::Blue, {4, 206, 72, 26}}},
         {toPicture(0, Clock, at(40, 70)), to(1, C::PanelButton, at(190, 70)),
          to(2, C::FileList, {49, 12}), to(2, C::FileList, {49, 26}), to(2, C::FileList, {49, 40}),
          toPicture(3, {60, 40}, at(78, 150)), to(4, C::CopyText, {13, 11}),
          to(4, C::CopyText, {63, 11}), to(5, C::Slot1)}},
        {5,
         "WINDOWS管理ﾓｰﾄﾞ",
         Middle,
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
         {toPicture(0, Clock), to(1, C::PanelButton), to(2, C::SystemReadout, ReadoutMiddle),
          to(2, C::GdiReadout, ReadoutMiddle), to(2, C::UserReadout, ReadoutMiddle),
          toPicture(3, {80, 55}), to(4, C::ExitTime, {11, 6}, at(90, 157)), to(5, C::RestartIcon),
          to(6, C::ExitStar, {7, 6}, at(60, 205)), to(7, C::ExitIcon, at(140, 205)),
          to(8, C::ExitStar, {7, 6})}},
        {10,
         "ﾌｧｲﾙ操作_ﾓｰﾄﾞ",
         Middle,
         {{ClockHint, I::Black, {4, 18, 150, 44}},
          {"機能切替：　　　　　左 ｸﾘｯｸ ﾓｰﾄﾞ切替　右 ｼﾘｯｸ 説明切替", I::Black, {158, 18, 120, 44}},
          {SettingsHint, I::Magenta, {4, 66, 76, 70}},
          {"ゴミ箱：　　D_Dにて預けたﾌｧｲﾙの全てを消去します。", I::Blue, {4, 146, 76, 54}},
          {"ＬＺＨ拡張子のファィルを解凍します", I::Blue, {210, 140, 68, 54}},
          {"D_D で取り入れたファイルをすべて彼女が表示", I::Blue, {144, 216, 134, 40}},
          {"D_D で取り入れたﾌｧｲﾙをすべて彼女へ移動又は選択移動", I::Blue, {4, 216, 136, 40}}},
         {toPicture(0, Clock, at(60, 70)), to(1, C::PanelButton), toPicture(2, {60, 60}),
          to(3, C::Slot1, at(92, 173)), to(4, C::UnpackIcon, IconLow, at(204, 167)),
          to(5, C::Slot3, at(160, 206)), to(6, C::Slot2, at(120, 206))}},
    };
}

// The point of the box closest to `s`, found by clamping each coordinate by itself; a spot already
// inside comes back unchanged. The right and bottom limits are one less than the sum because
// PanelBox leaves those edges out, so a box needs a width and height of at least 1 for the clamp
// range to be valid.
Spot nearestOn(const PanelBox& b, Spot s) {
    return {std::clamp(s.x, b.left, b.left + b.width - 1),
            std::clamp(s.y, b.top, b.top + b.height - 1)};
}

} // namespace

// Built on the first call and kept until the program ends, so the pointers PanelForState hands out
// into it stay good.
const std::vector<ExplanationPanel>& ExplanationPanels() {
    static const std::vector<ExplanationPanel> panels = build();
    return panels;
}

PanelBox ExplanationPanel::pictureBox() const {
    const PanelPictureFrame frame = PictureFrameOf(state);
    return {pictureAt.x, pictureAt.y, frame.width, frame.height};
}

// Searches by the state number because it is not the index: state 10 is the seventh entry. Callers
// must be ready for nullptr, as with state 6.
const ExplanationPanel* PanelForState(int state) {
    for (const ExplanationPanel& p : ExplanationPanels())
        if (p.state == state)
            return &p;
    return nullptr;
}

// Adds up three offsets: the picture in the panel, the control in the picture, and the spot in the
// control. In state 0 the picture stands at (84, 80), so a picture spot of (30, 4) ends at (114,
// 84).
Spot LeaderEnd(const ExplanationPanel& panel, const Leader& leader) {
    const PanelPoint base =
        leader.control ? PlaceInPicture(panel.state, *leader.control) : PanelPoint{};
    return {panel.pictureAt.x + base.x + leader.at.x, panel.pictureAt.y + base.y + leader.at.y};
}

std::vector<Segment> LeaderSegments(const ExplanationPanel& panel, const Leader& leader) {
    const Spot end = LeaderEnd(panel, leader);
    // A caption index outside the list throws std::out_of_range here; a negative one does too,
    // since the cast makes it huge.
    const PanelBox& from = panel.captions.at(static_cast<std::size_t>(leader.caption)).box;
    // Straight case: from the box at (4, 20), 150 by 44, to an end at (114, 84) the line starts at
    // (114, 63), directly above the end.
    if (!leader.bend)
        return {{nearestOn(from, end), end}};
    const Spot bend{leader.bend->x.value_or(end.x), leader.bend->y};
    // The start is the edge point nearest the bend, not the end. In state 0 the caption box at (4,
    // 222), 273 by 28, with a bend at (150, 214) and an end at (184, 190), gives (150, 222) to
    // (150, 214), then on to (184, 190).
    return {{nearestOn(from, bend), bend}, {bend, end}};
}

} // namespace lumika
