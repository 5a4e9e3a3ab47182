// The manual's topics and pages, and the explanation panels, as plain tables.

#include "help/caption_wrap.h"
#include "help/explanation_panels.h"
#include "help/help_topics.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <string>

namespace lumika {
namespace {

// Checks the data and rules behind the manual and the explanation window without opening either:
// page texts, panel geometry, leader lines, caption colours and caption wrapping. Panels are
// looked up by state with PanelForState or walked through ExplanationPanels, and LeaderSegments
// turns a panel's leader into the line segments to draw. This helper serves the page tests: it
// refuses a line feed without a carriage return before it, and also a page with no CR LF at all,
// such as an empty one.
bool linesEndWithCrLf(const std::string& page) {
    for (std::size_t i = 0; i < page.size(); ++i)
        if (page[i] == '\n' && (i == 0 || page[i - 1] != '\r'))
            return false;
    return page.find("\r\n") != std::string::npos;
}

TEST(HelpTopics, TextTopicsShowTheirPageTitles) {
    const struct {
        HelpTopic topic;
        const char* title;
    } cases[] = {
        {HelpTopic::Files, "ファィル一覧＆インストール"},
        {HelpTopic::Environment, "対応機種・環境"},
        {HelpTopic::Support, "サポート，その他，郵送者バージョンＵＰ"},
        {HelpTopic::History, "バ－ジョンＵＰ暦"},
        {HelpTopic::Errors, "エラー対策　Ｑ＆Ａ"},
        {HelpTopic::UsageGuide, "機能使用説明"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(PageTitle(c.topic), c.title);
}

TEST(HelpTopics, EveryPageIsLinesJoinedWithCrLf) {
    for (HelpTopic t :
         {HelpTopic::Opening, HelpTopic::Files, HelpTopic::Environment, HelpTopic::UsageGuide,
          HelpTopic::Support, HelpTopic::History, HelpTopic::Errors})
        EXPECT_TRUE(linesEndWithCrLf(PageText(t))) << PageTitle(t);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(linesEndWithCrLf(SubTopicPage(i))) << i;
}

TEST(HelpTopics, SubTopicPageStartsWithItsCaptionBetweenMarks) {
    for (int i = 0; i < 10; ++i) {
        const std::string heading =
            "  ●　" + std::string(SubTopicCaptions[static_cast<std::size_t>(i)]) + "　●　\r\n";
        const std::string page = SubTopicPage(i);
        EXPECT_EQ(page.substr(0, heading.size()), heading) << i;
        EXPECT_GT(page.size(), heading.size() + 100) << "a page of its own: " << i;
    }
    // An index on either side of 0 to 9 gives an empty page.
    EXPECT_EQ(SubTopicPage(10), "");
    EXPECT_EQ(SubTopicPage(-1), "");
}

TEST(HelpTopics, OverviewNumbersTheSubTopicsInButtonOrder) {
    const std::string overview = PageText(HelpTopic::UsageGuide);
    std::size_t at = 0;
    for (int i = 0; i < 10; ++i) {
        const std::string item =
            std::to_string(i + 1) + ". " + SubTopicCaptions[static_cast<std::size_t>(i)];
        // Each search starts where the last item was found, so captions that are all there but in
        // another order fail. The ASSERT below keeps npos from becoming the next start.
        const std::size_t found = overview.find(item, at);
        ASSERT_NE(found, std::string::npos) << item;
        at = found;
    }
}

TEST(ExplanationPanels, EachPanelStateHasItsCaptionPictureAndLeaderLines) {
    const struct {
        int state;
        const char* title;
        int width, height;
        std::size_t captions;
        std::size_t lines;
    } cases[] = {
        {0, "ﾒｲﾝ画面", 123, 131, 5, 8},         {1, "ｱｸｾｻﾘｰ_ﾓｰﾄﾞ", 123, 153, 9, 15},
        {2, "ﾗﾝﾁｬｰ_ﾓｰﾄﾞ", 121, 23, 2, 4},       {3, "ＣＤﾌﾟﾚｲﾔｰ_ﾓｰﾄﾞ", 122, 22, 5, 9},
        {4, "ﾌｧｲﾙ保管_ﾓｰﾄﾟ", 223, 131, 6, 12},  {5, "WINDOWS管理ﾓｰﾄﾞ", 123, 131, 9, 14},
        {10, "ﾌｧｲﾙ操作_ﾓｰﾄﾞ", 123, 131, 7, 12},
    };
    for (const auto& c : cases) {
        const ExplanationPanel* p = PanelForState(c.state);
        ASSERT_NE(p, nullptr) << c.state;
        EXPECT_STREQ(p->title, c.title);
        EXPECT_EQ(p->pictureBox().width, c.width) << c.state;
        EXPECT_EQ(p->pictureBox().height, c.height) << c.state;
        EXPECT_EQ(p->captions.size(), c.captions) << c.state;
        // A leader may bend and so give several segments; the table holds their sum over the
        // panel, such as 4 for the two captions of state 2.
        std::size_t lines = 0;
        for (const Leader& l : p->leaders)
            lines += LeaderSegments(*p, l).size();
        EXPECT_EQ(lines, c.lines) << c.state;
    }
    // A panel added without a row in the table above fails here.
    EXPECT_EQ(ExplanationPanels().size(), std::size(cases));
}

TEST(ExplanationPanels, StatesWithoutAPanelHaveNone) {
    for (int state : {-1, 6, 7, 9, 11, 99})
        EXPECT_EQ(PanelForState(state), nullptr) << state;
}

TEST(ExplanationPanels, LeadersRunFromTheirCaptionToAPartOfThePicture) {
    const PanelBox whole{0, 0, PanelWidth, PanelHeight};
    for (const ExplanationPanel& p : ExplanationPanels()) {
        const PanelBox picture = p.pictureBox();
        // Both corners are tested, the far one at left + width - 1 and top + height - 1, the last
        // pixel inside: a picture 123 wide at left 0 ends at column 122.
        EXPECT_TRUE(
            whole.contains({picture.left, picture.top}) &&
            whole.contains({picture.left + picture.width - 1, picture.top + picture.height - 1}))
            << p.state;
        for (const PanelCaption& c : p.captions)
            EXPECT_TRUE(
                whole.contains({c.box.left, c.box.top}) &&
                whole.contains({c.box.left + c.box.width - 1, c.box.top + c.box.height - 1}))
                << p.state << " " << c.text;
        // One flag for each caption, set by the leaders that name it; a flag still false after the
        // loop is a caption that points at nothing.
        std::vector<bool> pointed(p.captions.size());
        for (const Leader& l : p.leaders) {
            const auto caption = static_cast<std::size_t>(l.caption);
            // Guards the indexing below. A negative index fails too, because the cast turns it
            // into a very large number.
            ASSERT_LT(caption, p.captions.size());
            pointed[caption] = true;
            // The segments run in order from caption to picture: the first starts in the caption's
            // box, the last ends in the picture, and the first one's end must stay on the panel.
            const std::vector<Segment> s = LeaderSegments(p, l);
            EXPECT_TRUE(p.captions[caption].box.contains(s.front().from)) << p.state;
            EXPECT_TRUE(picture.contains(s.back().to)) << p.state;
            EXPECT_TRUE(whole.contains(s.front().to)) << p.state;
        }
        for (std::size_t i = 0; i < pointed.size(); ++i)
            EXPECT_TRUE(pointed[i]) << "caption without a leader: " << p.captions[i].text;
    }
}

TEST(ExplanationPanels, ALeaderToAControlPointsAtOneThePictureOfItsStateShows) {
    std::size_t toControls = 0;
    for (const ExplanationPanel& p : ExplanationPanels()) {
        const std::vector<PanelControl> pictured = ControlsPicturedIn(p.state);
        for (const Leader& l : p.leaders) {
            if (!l.control)
                continue;
            // Counted so that the test cannot pass merely because no leader names a control.
            ++toControls;
            EXPECT_NE(std::find(pictured.begin(), pictured.end(), *l.control), pictured.end())
                << p.state << " " << FormNameOf(*l.control);
        }
    }
    EXPECT_GT(toControls, 30u); // every icon, slot, button and read-out they explain
}

TEST(ExplanationPanels, CaptionsKeepTheirColours) {
    const ExplanationPanel& main = *PanelForState(0);
    EXPECT_EQ(main.captions[0].ink, Ink::Black);
    EXPECT_EQ(main.captions[1].ink, Ink::Magenta);
    EXPECT_EQ(main.captions[2].ink, Ink::Red);
    EXPECT_EQ(main.captions[3].ink, Ink::Blue);
    const PanelCaption& tarot = PanelForState(1)->captions[2];
    EXPECT_STREQ(tarot.text, "ﾀﾛｯﾄ占い");
    EXPECT_TRUE(tarot.centred);
    EXPECT_TRUE(tarot.defaultFont);
    // State 3 has five captions; the size is checked for the last four, not for caption 0.
    for (std::size_t i = 1; i <= 4; ++i)
        EXPECT_EQ(PanelForState(3)->captions[i].points, 9.75);
}

// Half-width characters one unit wide, full-width ones two.
int units(const QString& s) {
    // Stands in for font metrics, so the expected breaks do not depend on a font. A half-width
    // voicing mark is a character of its own and adds one: "ﾓｰﾄﾞ切替" is 4 + 4 = 8.
    int n = 0;
    for (QChar c : s)
        n += c.unicode() < 0x7f || (c.unicode() >= 0xff61 && c.unicode() <= 0xff9f) ? 1 : 2;
    return n;
}

TEST(CaptionWrap, BreaksAtSpacesAndWideCharactersNeverInsideAHalfWidthWord) {
    struct Case {
        const char* text;
        int width;
        std::vector<const char*> lines;
    };
    // The width is inclusive: "左 ｸﾘｯｸ ﾓｰﾄﾞ切替" measures 2+1+4+1+4+4 = 16 and fits in 16. At 20 the
    // full-width space and "右" would still fit, yet the line ends with its phrase. "あいう" fills 6,
    // but "：" may not start a line, so "う" moves down with it. "ﾊﾟｽﾜｰﾄ" also measures 6, but the
    // break comes after 5 so that "ﾄ" keeps its voicing mark. An empty text gives one empty line,
    // not an empty list.
    for (const Case& c : {
             // Phrases part at full-width spaces when the phrase then fits.
             Case{"左 ｸﾘｯｸ ﾓｰﾄﾞ切替　右 ｸﾘｯｸ 説明切替",
                  16,
                  {"左 ｸﾘｯｸ ﾓｰﾄﾞ切替", "右 ｸﾘｯｸ 説明切替"}},
             Case{"左 ｸﾘｯｸ ﾓｰﾄﾞ切替　右 ｸﾘｯｸ 説明切替",
                  20,
                  {"左 ｸﾘｯｸ ﾓｰﾄﾞ切替", "右 ｸﾘｯｸ 説明切替"}},
             // "ｸﾘｯｸ" moves whole to the next line; the space of the break is dropped.
             Case{"あ ｸﾘｯｸ", 5, {"あ", "ｸﾘｯｸ"}},
             Case{"右   　ｸﾘｯｸ：ｻｰﾋﾞｽ設定", 12, {"右", "ｸﾘｯｸ：ｻｰﾋﾞｽ", "設定"}},
             // Closing punctuation stays with what it closes.
             Case{"あいう：え", 6, {"あい", "う：え"}},
             // Full-width characters break anywhere.
             Case{"終了設定時間", 8, {"終了設定", "時間"}},
             // A word wider than the line is broken where it must.
             Case{"ﾊﾟｽﾜｰﾄﾞｾｯﾄ", 6, {"ﾊﾟｽﾜｰ", "ﾄﾞｾｯﾄ"}},
             Case{"", 6, {""}},
         }) {
        QStringList want;
        for (const char* l : c.lines)
            want.push_back(QString::fromUtf8(l));
        // WrapCaption measures text only through the function it is given, so the width must be in
        // that function's units, here half-width columns.
        EXPECT_EQ(WrapCaption(QString::fromUtf8(c.text), c.width, units), want)
            << c.text << " in " << c.width;
    }
}

} // namespace
} // namespace lumika
