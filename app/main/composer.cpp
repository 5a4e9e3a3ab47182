/*
 * Holds the note composer's text box and moves text between it, the shared state and the note made
 * of it. A text waiting in the shared ComposerText is joined to the box by takeHandOver, which
 * runs at the end of construction, on showing and before a note is made. The tools change look_
 * and write the matching choice to the shared state, from which applyChoices sets the look again.
 * makeNote sends the box text out through the same ComposerText, so that field is emptied on
 * success and on failure alike. Edits reach keeper_, which keeps them as unsaved until told to
 * forget.
 */
#include "main/composer.h"

#include "core/text_encoding.h"
#include "main/composer_rules.h"
#include "notes/note_forms.h"
#include "notes/note_hand_back.h"
#include "text_tools/clipboard_tools.h"
#include "text_tools/text_look.h"
#include "text_tools/tool_button.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lumika {
namespace {

// The composer's colours by choice "1" … "7": black, white, cyan, blue, yellow, green, red.
ColourRgb colourOfChoice(const std::string& choice, ColourRgb fallback) {
    // The order is the stored code: choice "3" gives index '3' - '1' = 2, cyan. Moving an entry
    // would change the colours of choices already stored.
    static constexpr ColourRgb table[] = {Colours::Black, Colours::White,  Colours::Cyan,
                                          Colours::Blue,  Colours::Yellow, Colours::Green,
                                          Colours::Red};
    // Keeps the index within 0 to 6; an empty, longer or other choice leaves the caller's colour.
    if (choice.size() != 1 || choice[0] < '1' || choice[0] > '7')
        return fallback;
    return table[choice[0] - '1'];
}

} // namespace

Composer::Composer(QWidget* parent, Services& services, PictureStore& pictures, Forms& forms,
                   std::function<std::string()> chooseFile)
    : QFrame(parent), services_(services), forms_(forms), chooseFile_(std::move(chooseFile)) {
    setObjectName("Frame1");
    setGeometry(121, -8, 336, 138);
    // Without this a child widget does not paint its Window colour, and the grey set below would
    // not show.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);

    textBox_ = new QPlainTextEdit(this);
    textBox_->setObjectName("txtEdit");
    textBox_->setGeometry(0, 8, 329, 105);
    textBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font("標準明朝");
    font.setPointSizeF(12);
    textBox_->setFont(font);
    // The box gets its own focus events; the filter lets eventFilter see them here.
    textBox_->installEventFilter(this);
    // Built late, maybe with a peeled-off note's text waiting: the shared choices are taken
    // as they are, never reset here.
    applyChoices();
    keeper_ = std::make_unique<UnsavedTextKeeper>(
        services_.scheduler, UnsavedTextsPath(services_.state.ProgramDir),
        [this] { return BoxText(textBox_); },
        [](UnsavedTexts& u, const std::string& text) { u.composer = text; });
    // Connected after keeper_ exists, because the slot uses it unchecked. Text set by the program
    // raises this signal too, not just typing.
    QObject::connect(textBox_, &QPlainTextEdit::textChanged, this, [this] { keeper_->typed(); });

    struct Tool {
        const char* name;
        const char* picture;
        int x;
        std::function<void()> action;
    };
    // The tool actions capture the clipboard object through this reference, so they still work
    // after the constructor returns.
    Clipboard& clip = services_.clipboard;
    const Tool tools[] = {
        {"Image18", "TOOL_DATE.PNG", 2, [this] { stampDate(); }},
        {"Image19", "TOOL_SIZE.PNG", 26, [this] { nextSize(); }},
        {"Image20", "TOOL_TEXTCOLOR.PNG", 50, [this] { nextTextColour(); }},
        {"Image21", "TOOL_BACKCOLOR.PNG", 74, [this] { nextBackColour(); }},
        {"Image22", "TOOL_COPY.PNG", 104, [this, &clip] { CopySelection(textBox_, clip); }},
        {"Image23", "TOOL_PASTE.PNG", 128, [this, &clip] { PasteOverSelection(textBox_, clip); }},
        {"Image24", "TOOL_CUT.PNG", 152, [this, &clip] { CutSelection(textBox_, clip); }},
        {"Image25", "TOOL_CUTALL.PNG", 176, [this, &clip] { CutAll(textBox_, clip); }},
    };
    for (const Tool& t : tools) {
        auto* b = new ToolButton(this, t.name, pictures.load(t.picture), t.action);
        b->setGeometry(t.x, 112, 24, 24);
    }
    chooseButton_ = new QPushButton("選択", this);
    chooseButton_->setObjectName("Command3");
    chooseButton_->setGeometry(202, 112, 44, 24);
    QObject::connect(chooseButton_, &QPushButton::clicked, this, [this] { chooseNoteFile(); });
    makeButton_ = new QPushButton("付箋作成", this);
    makeButton_->setObjectName("Command1");
    makeButton_->setGeometry(248, 112, 84, 24);
    QObject::connect(makeButton_, &QPushButton::clicked, this, [this] { makeNote(); });
    hide();
    // Comes last because it needs the box, the look and keeper_ to be ready.
    takeHandOver();
}

Composer::~Composer() {
    forgetUnsaved();
}

void Composer::forgetUnsaved() {
    keeper_->forget();
}

void Composer::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    takeHandOver();
}

// An unknown choice leaves its part of look_ unchanged, so one bad value does not disturb the
// other two.
void Composer::applyChoices() {
    const SharedState& s = services_.state;
    look_.size = ComposerSizeOfChoice(s.ComposerFontChoice).value_or(look_.size);
    look_.text = colourOfChoice(s.ComposerTextColourChoice, look_.text);
    look_.back = colourOfChoice(s.ComposerBackColourChoice, look_.back);
    ApplyTextLook(textBox_, look_);
}

void Composer::reset() {
    SharedState& s = services_.state;
    ComposerFile.clear();
    if (chooseButton_)
        chooseButton_->setText("選択");
    s.ComposerText.clear();
    s.ComposerFontChoice = "1";
    // Black text on white, the first and second entries of colourOfChoice.
    s.ComposerTextColourChoice = "1";
    s.ComposerBackColourChoice = "2";
    textBox_->clear();
    applyChoices();
    // Must follow the clear above, whose textChanged signal calls typed() on the keeper again.
    keeper_->forget(); // made into a note
}

void Composer::takeHandOver() {
    SharedState& s = services_.state;
    // Only a handed-over text changes the box, and what the user is typing stays in it.
    if (s.ComposerText.empty())
        return;
    const std::string box = BoxText(textBox_);
    textBox_->setPlainText(QString::fromStdString(HandBackText(box, s.ComposerText)));
    // Emptied at once, or the next showing would add the same text a second time.
    s.ComposerText.clear();
    applyChoices();
    keeper_->keepNow(); // taken from a note that is gone: unsaved from here on
}

void Composer::stampDate() {
    // The stamp travels by the clipboard, so what the user had copied is lost and a selection in
    // the box is replaced.
    services_.clipboard.clear();
    services_.clipboard.setText(DateStamp(services_.clock.now()));
    PasteOverSelection(textBox_, services_.clipboard);
}

void Composer::nextSize() {
    const auto step = NextComposerSize(look_.size);
    if (!step)
        return; // a size outside the cycle (from a peeled-off note) stays
    look_.size = step->points;
    ApplyTextLook(textBox_, look_);
    services_.state.ComposerFontChoice = step->choice;
}

void Composer::nextTextColour() {
    // Without a code from the step the shared choice stays as it was.
    if (const auto code = StepTextLook(look_, LookPart::Text, textBox_))
        services_.state.ComposerTextColourChoice = std::to_string(*code);
}

void Composer::nextBackColour() {
    if (const auto code = StepTextLook(look_, LookPart::Back, textBox_))
        services_.state.ComposerBackColourChoice = std::to_string(*code);
}

void Composer::chooseNoteFile() {
    // Saved before the chooser opens; eventFilter puts it back when the box next gains the focus.
    ComposerSavedText = BoxText(textBox_);
    // A cancelled choice returns an empty path, which also drops a file chosen earlier.
    ComposerFile = chooseFile_ ? chooseFile_() : std::string();
    // The button has room for little, so it shows the last three characters: "memo.txt" gives
    // "txt".
    const QString shown = QString::fromStdString(NameForDisplay(ComposerFile)).right(3);
    chooseButton_->setText(ComposerFile.empty() ? QString("選択") : shown);
    textBox_->setFocus();
}

void Composer::makeNote() {
    takeHandOver(); // a text handed over meanwhile is part of the note
    services_.state.ComposerText = BoxText(textBox_);
    const NoteCreation made = CreateNoteFromComposer(forms_, services_, ComposerFile);
    // In these two cases the box, the chosen file and the look stay, so the user can try again.
    // Other results go on to reset().
    if (made == NoteCreation::NotWritten || made == NoteCreation::NoFreeSlot) {
        services_.state.ComposerText.clear(); // still in the box, not waiting to be handed over
        return;
    }
    reset();
}

bool Composer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == textBox_ && event->type() == QEvent::FocusIn) {
        if (ComposerFile.empty())
            chooseButton_->setText("選択");
        // Empty means nothing was saved, so an ordinary focus change leaves the box alone.
        // Clearing the saved text afterwards makes the restore happen once per choice.
        if (!ComposerSavedText.empty()) {
            textBox_->setPlainText(QString::fromStdString(ComposerSavedText));
            ComposerSavedText.clear();
        }
    }
    // The event is passed on, so the box still handles its own focus.
    return QFrame::eventFilter(watched, event);
}

} // namespace lumika
