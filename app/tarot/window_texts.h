#pragma once
// The fixed texts of the tarot window.

namespace lumika::TarotText {

inline constexpr const char* Caption = "タロットカード占い  ☆ 六芒星スプレッド ☆";
// Shown when the window opens, until a reading starts.
inline constexpr const char* Introduction =
    "六芒星スプレッド\n\n\n２２枚のカードを利用いたします。\n\nユダヤ教　カバラのシンボル六芒星の形"
    "\n\nに由来して　質問、疑問、問題、時間に\n\nよる状況を占なってさしあげます。\n\n心を集中して祈"
    "って下さいね。";
// Shown from the end of the dealing until the user cuts.
inline constexpr const char* CutHint = "好きな場所で　マウスクリック　してカットして下さい。";
inline constexpr const char* CutInstructions =
    "質問のテーマ、聞きたい事柄を瞑想しながらカードをカットして下さい｡    "
    "同じ質問はしないで下さい、それだけ真剣に念じながら占う姿勢でタロット占いを始めて下さい。";
// Shown with the place captions once the hexagram has been drawn.
inline constexpr const char* Explanation =
    "貴方の質問、疑問、問題、時間の占いの意味です、問題と当てはめて考えてね。";
inline constexpr const char* TurnQuestion = "私がカードをお捲りいたしますか？";
inline constexpr const char* PromptUserTurns = "カードをマウスでクリックして下さい。";
inline constexpr const char* PromptProgramTurns = "カードをマウスで触って見てね。";

} // namespace lumika::TarotText
