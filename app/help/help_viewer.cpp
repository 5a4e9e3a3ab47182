/*
 * Shows the manual in a fixed-size window where two panels take turns in the same place below the
 * topic buttons. The constructor makes both panels with their buttons and pages; the show
 * functions then only swap texts and visibility. The opening page and the text topics go through
 * showTextPanel, the usage guide through showUsageGuide, and each hides the other's panel.
 * usageGuide_ records which of the two is current, and showSubTopic does nothing unless it is the
 * guide.
 */
#include "help/help_viewer.h"

#include "help/program_title.h"
#include "ui/drawn_title_bar.h"
#include "ui/on_click.h"
#include "ui/stacking.h"
#include "ui/window_look.h"
#include "ui/window_ops.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lumika {
namespace {

constexpr int TextWidth = 9435, TextHeight = 4185; // twips; the panels are as wide
constexpr int ButtonBand = 50, TextTop = 70;       // pixels
const QColor Blue(0, 0, 255);

// The one size behind both panels, the pages' width and the window, which adds the button band and
// the title bar to it; a change here carries through to all of them.
QSize panelSize() {
    return {PixelsX(TextWidth), TextTop + PixelsY(TextHeight)};
}

QPlainTextEdit* textBox(QGroupBox* panel, const char* name) {
    auto* t = new QPlainTextEdit(panel);
    t->setObjectName(name);
    t->setReadOnly(true);
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Set explicitly, since the page would otherwise inherit the panel's bold italic caption font.
    t->setFont(FaceFont("標準明朝", 9.75));
    // The panel's caption colour is not the page's.
    QPalette p = t->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    t->setPalette(p);
    t->setGeometry(0, TextTop, panelSize().width(), PixelsY(TextHeight));
    return t;
}

QGroupBox* panel(QWidget* parent, const char* name, const QFont& captionFont) {
    auto* g = new QGroupBox(parent);
    g->setObjectName(name);
    g->setFont(captionFont);
    SetTextColour(g, Blue);
    g->resize(panelSize());
    return g;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, double points) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    b->setFont(FaceFont("標準明朝", points));
    return b;
}

} // namespace

HelpViewer::HelpViewer(Forms& forms, PictureStore& pictures) : Form(Name, forms) {
    // A fixed size and a title bar of our own, without the window buttons.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
    StackAboveCharacter(this);
    QWidget* client = (new DrawnTitleBar(this))->client();
    setWindowTitle("説明書　＆　ヘルプ");
    setWindowIcon(QIcon(pictures.load("LUMIKA.PNG").pixmap()));
    SetBackground(this, QColor(224, 224, 224));
    setFixedSize(panelSize() + QSize(0, ButtonBand + DrawnTitleBar::Height));

    for (const TopicButton& t : TopicButtons) {
        QPushButton* b =
            button(client, t.name, t.caption, t.topic == HelpTopic::Files ? 8.25 : 9.75);
        MoveTwips(b, t.left, t.top, TopicButtonWidth, TopicButtonHeight);
        // A copy for the handler, which runs after this loop is over.
        const HelpTopic topic = t.topic;
        connect(b, &QPushButton::clicked, this, [this, topic] {
            if (topic == HelpTopic::UsageGuide)
                showUsageGuide();
            else
                showTopic(topic);
        });
    }
    QPushButton* cancel = button(client, "Command9", "ｷｬﾝｾﾙ", 9.75);
    // Starts 60 twips after the topic row ends (6780 + 1500 = 8280) and ends level with the second
    // row: 60 + 615 = 360 + 315 = 675.
    MoveTwips(cancel, 8340, 60, 1065, 615);
    connect(cancel, &QPushButton::clicked, this, [this] { this->forms().unload(formName()); });

    auto* icon = new PictureBox(client);
    icon->setObjectName("Image1");
    icon->setAlignment(Qt::AlignCenter);
    MoveTwips(icon, 180, 120, 510, 510);
    icon->setPicture(pictures.load("LUMIKA.PNG"));
    icon->setCursor(Qt::PointingHandCursor);
    OnClick(icon, [this] { showOpening(); });

    textPanel_ = panel(client, "Frame1", FaceFont("標準明朝", 12, true, true));
    topicPage_ = textBox(textPanel_, "Text1");

    guidePanel_ = panel(client, "Frame2", FaceFont("System", 13.5, true, true));
    guidePanel_->setTitle(QString::fromUtf8(UsageGuideTitle));
    constexpr std::array<int, 5> columns = {150, 1980, 3810, 5640, 7470};
    for (std::size_t i = 0; i < subTopics_.size(); ++i) {
        QPushButton* b = button(guidePanel_, "", "", 9.75);
        // Names count from 1, the index given to showSubTopic from 0: SubTopic1 opens sub-topic 0.
        b->setObjectName(QString("SubTopic%1").arg(i + 1));
        // Five to a row: i = 7 takes columns[2] = 3810 in the lower row, at 660. The columns are
        // 1830 apart and the buttons 1845 wide, so neighbours overlap by 15 twips, as do the rows
        // (360 + 315 = 675).
        MoveTwips(b, columns[i % 5], i < 5 ? 360 : 660, 1845, 315);
        b->setEnabled(false); // until the guide names them
        const int index = static_cast<int>(i);
        connect(b, &QPushButton::clicked, this, [this, index] { showSubTopic(index); });
        subTopics_[i] = b;
    }
    guidePage_ = textBox(guidePanel_, "Text2");
}

void HelpViewer::onLoad() {
    showOpening();
    CentreOnScreen(this);
}

void HelpViewer::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // First show only, so that a later one keeps the place the user gave the window.
    if (!placed_) {
        placed_ = true;
        CentreOnScreen(this); // again, now that the frame is known
    }
}

// Clearing usageGuide_ makes showSubTopic ignore calls until the guide is shown again.
void HelpViewer::showTextPanel(const char* title, const std::string& page) {
    usageGuide_ = false;
    guidePanel_->hide();
    textPanel_->move(0, ButtonBand);
    textPanel_->setTitle(QString::fromUtf8(title));
    topicPage_->setPlainText(QString::fromStdString(page));
    textPanel_->show();
}

void HelpViewer::showOpening() {
    showTextPanel(ProgramTitle::Title, PageText(HelpTopic::Opening));
}

void HelpViewer::showTopic(HelpTopic topic) {
    showTextPanel(PageTitle(topic), PageText(topic));
}

// Also the way back from a sub-topic, since it puts the overview into the page again. Captions and
// enabling take effect the first time; repeating them changes nothing.
void HelpViewer::showUsageGuide() {
    textPanel_->hide();
    guidePanel_->move(0, ButtonBand);
    usageGuide_ = true;
    for (std::size_t i = 0; i < subTopics_.size(); ++i) {
        subTopics_[i]->setText(QString::fromUtf8(SubTopicCaptions[i]));
        subTopics_[i]->setEnabled(true);
    }
    guidePage_->setPlainText(QString::fromStdString(PageText(HelpTopic::UsageGuide)));
    guidePanel_->show();
}

void HelpViewer::showSubTopic(int index) {
    // The buttons stay enabled once the guide has been shown, so this flag, not their state, turns
    // away a call made while a text page is current.
    if (!usageGuide_)
        return;
    guidePage_->setPlainText(QString::fromStdString(SubTopicPage(index)));
}

} // namespace lumika
