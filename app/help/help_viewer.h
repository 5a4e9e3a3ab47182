#pragma once
// READM, the manual: a row of topic buttons above one of two panels, the text panel with a
// page, or the usage guide's panel with its ten sub-topic buttons and a page. It stays above
// other windows.

#include "core/form_names.h"
#include "help/help_topics.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <array>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace lumika {

class HelpViewer : public Form {
public:
    static constexpr const char* Name = FormName::Help;

    HelpViewer(Forms& forms, PictureStore& pictures);

    void onLoad() override;

    // The buttons' handlers.
    void showOpening();
    void showTopic(HelpTopic topic); // a text topic; the usage guide has its own
    void showUsageGuide();
    void showSubTopic(int index); // 0 … 9; only while the usage guide is the current topic

    bool usageGuideIsCurrent() const { return usageGuide_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showTextPanel(const char* title, const std::string& page);

    QGroupBox* textPanel_ = nullptr;      // Frame1
    QGroupBox* guidePanel_ = nullptr;     // Frame2
    QPlainTextEdit* topicPage_ = nullptr; // Text1
    QPlainTextEdit* guidePage_ = nullptr; // Text2
    std::array<QPushButton*, SubTopicCaptions.size()> subTopics_{};
    bool usageGuide_ = false; // the current topic
    bool placed_ = false;
};

} // namespace lumika
