#pragma once
// The manual's topics: the topic buttons with the pages they show, the usage guide's ten
// sub-topics, and how a page is put together (lines joined with CR LF).

#include <array>
#include <string>

namespace lumika {

enum class HelpTopic { Opening, Files, Environment, UsageGuide, Support, History, Errors };

struct TopicButton {
    const char* name;    // control name
    const char* caption; // button text
    int left, top;       // twips
    HelpTopic topic;
};

inline constexpr int TopicButtonWidth = 1500, TopicButtonHeight = 315;

inline constexpr std::array<TopicButton, 6> TopicButtons = {{
    {"Command1", "ﾌｧｲﾙ一覧ｲﾝｽﾄｰﾙ", 780, 60, HelpTopic::Files},
    {"Command2", "対応機種・環境", 2280, 60, HelpTopic::Environment},
    {"Command3", "使用説明", 3780, 60, HelpTopic::UsageGuide},
    {"Command4", "ｻﾎﾟｰﾄ，その他", 5280, 60, HelpTopic::Support},
    {"Command5", "ﾊﾞｰｼﾞｮﾝＵＰ暦", 6780, 60, HelpTopic::History},
    {"Command6", "ｴﾗｰ対策Ｑ＆Ａ", 780, 360, HelpTopic::Errors},
}};

inline constexpr const char* UsageGuideTitle = "機能使用説明";

// The usage guide's sub-topics, in the order of their buttons.
inline constexpr std::array<const char*, 10> SubTopicCaptions = {
    "ファイル関係",       "クリップボード機能",
    "５連ランチャー機能", "サービス設定機能",
    "ハートモード切替",   "☆ミモ♪_付箋 機能",
    "ｶﾚﾝﾀﾞｰｽｹｼﾞｭｰﾗｰ",     "電卓機能",
    "タロット占い",       "その他"};

// The text panel's caption for a topic: the page title, or the program's title for the
// opening page. The usage guide has its own panel, captioned UsageGuideTitle.
const char* PageTitle(HelpTopic topic);

// A topic's page: the opening text, a text page, or the usage guide's overview.
std::string PageText(HelpTopic topic);

// The page of sub-topic `index` (0 … 9): "  ●　" + its caption + "　●　", then its text.
std::string SubTopicPage(int index);

} // namespace lumika
