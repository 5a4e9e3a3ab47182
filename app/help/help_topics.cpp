/*
 * Puts the manual's pages together: a title by topic, and the body text passed through CrLfLines.
 */
#include "help/help_topics.h"

#include "core/text_encoding.h"
#include "help/help_pages.h"
#include "help/program_title.h"

namespace lumika {

const char* PageTitle(HelpTopic topic) {
    switch (topic) {
    case HelpTopic::Opening:
        return ProgramTitle::Title;
    case HelpTopic::Files:
        return "ファィル一覧＆インストール";
    case HelpTopic::Environment:
        return "対応機種・環境";
    case HelpTopic::UsageGuide:
        return UsageGuideTitle;
    case HelpTopic::Support:
        return "サポート，その他，郵送者バージョンＵＰ";
    case HelpTopic::History:
        return "バ－ジョンＵＰ暦";
    case HelpTopic::Errors:
        return "エラー対策　Ｑ＆Ａ";
    }
    return "";
}

std::string PageText(HelpTopic topic) {
    return CrLfLines(PageBody(topic));
}

// A negative index becomes a huge unsigned number in the cast, so one comparison rejects both
// ends: -1 and 10 each give an empty page, 9 gives the last sub-topic.
std::string SubTopicPage(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (i >= SubTopicCaptions.size())
        return {};
    return "  ●　" + std::string(SubTopicCaptions[i]) + "　●　\r\n" +
           CrLfLines(SubTopicBody(index));
}

} // namespace lumika
