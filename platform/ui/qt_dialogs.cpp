/*
 * Builds modal boxes from a style number whose bit fields choose the buttons, the icon and the
 * default button. messageBox() turns the style into a list of button specs, shows the text in a
 * QMessageBox or, when it has many lines, in a scrolling dialog, and maps the clicked button back
 * to the caller's answer code. inputBox() asks for one line of text. Each box is put in the
 * character's layer and centred before exec() blocks, and lives on the stack until its answer is
 * read.
 */
#include "qt_dialogs.h"

#include "stacking.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace lumika {
namespace {

// Ties Qt's standard button, which decides its role and place in the box, to the label shown and
// the code handed back to the caller.
struct ButtonSpec {
    QMessageBox::StandardButton button;
    const char* text;
    int answer;
};

// The low three bits are one number, not separate flags, so they are compared as a whole; a value
// without a case here gets a lone OK. Positions in the list matter, as defaultIndex() counts into
// it.
std::vector<ButtonSpec> buttonsFor(int style) {
    const ButtonSpec ok{QMessageBox::Ok, "OK", Box::Ok};
    const ButtonSpec cancel{QMessageBox::Cancel, "キャンセル", Box::Cancel};
    const ButtonSpec yes{QMessageBox::Yes, "はい(&Y)", Box::Yes};
    const ButtonSpec no{QMessageBox::No, "いいえ(&N)", Box::No};
    const ButtonSpec retry{QMessageBox::Retry, "再試行(&R)", Box::Retry};
    switch (style & 7) {
    case Box::OkCancel:
        return {ok, cancel};
    case Box::YesNoCancel:
        return {yes, no, cancel};
    case Box::YesNo:
        return {yes, no};
    case Box::RetryCancel:
        return {retry, cancel};
    default:
        return {ok};
    }
}

// Bits 4 to 6 hold the icon as one number, so the button and default bits of the style must be
// masked off before comparing.
QMessageBox::Icon iconFor(int style) {
    switch (style & 0x70) {
    case Box::Critical:
        return QMessageBox::Critical;
    case Box::Question:
        return QMessageBox::Question;
    case Box::Exclamation:
        return QMessageBox::Warning;
    case Box::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The picture a message box of `style` shows beside its text; none without an icon.
QPixmap iconPicture(int style) {
    QStyle::StandardPixmap picture;
    switch (style & 0x70) {
    case Box::Critical:
        picture = QStyle::SP_MessageBoxCritical;
        break;
    case Box::Question:
        picture = QStyle::SP_MessageBoxQuestion;
        break;
    case Box::Exclamation:
        picture = QStyle::SP_MessageBoxWarning;
        break;
    case Box::Information:
        picture = QStyle::SP_MessageBoxInformation;
        break;
    default:
        return {};
    }
    QStyle* look = QApplication::style();
    const int size = look->pixelMetric(QStyle::PM_MessageBoxIconSize);
    return look->standardIcon(picture).pixmap(size, size);
}

// The screen of the window that asked: the active one, else the visible window of ours under
// the pointer, else any visible one of ours, else the primary screen.
QScreen* askingScreen() {
    if (QWidget* w = QApplication::activeWindow())
        return w->screen();
    QWidget* any = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->isMinimized())
            continue;
        if (w->frameGeometry().contains(QCursor::pos()))
            return w->screen();
        if (!any)
            any = w;
    }
    return any ? any->screen() : QGuiApplication::primaryScreen();
}

// Boxes open in the middle of that screen (without a window manager nobody else places them).
void centreOnAskingScreen(QWidget* box) {
    // The layout must settle the size first, or the centre would be worked out from a size the box
    // does not keep.
    box->adjustSize();
    QScreen* screen = askingScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = box->frameGeometry().size();
    // The area's own origin is added because a second screen does not start at 0: for an area from
    // x 1920, 1920 wide, a box 400 wide goes to 1920 + 760 = 2680.
    box->move(area.x() + (area.width() - size.width()) / 2,
              area.y() + (area.height() - size.height()) / 2);
}

// A message of more lines than this is shown in a text that scrolls, so that the box fits on
// the screen and every line can be reached (and copied).
constexpr int MaxPlainLines = 20;

// The answer of a box closed with Escape or the window manager: the cancelling one.
int answerWhenClosed(const std::vector<ButtonSpec>& specs) {
    for (const ButtonSpec& s : specs)
        if (s.answer == Box::Cancel || s.answer == Box::No)
            return s.answer;
    return Box::Ok;
}

std::size_t defaultIndex(int style) {
    // The third button is tested first, so it wins if both bits are set. The index may lie past
    // the end of a short list, such as 2 for a box with two buttons, so callers check it against
    // the size.
    return (style & Box::DefaultButton3) ? 2 : (style & Box::DefaultButton2) ? 1 : 0;
}

// The long-text twin of messageBox(), with the same buttons, icon and default. A plain QDialog has
// no notion of our answers, so the click handler writes the answer into a local that is returned
// once exec() ends.
int scrollingMessageBox(const QString& text, int style, const QString& title) {
    QDialog box;
    // Done while the box has no native window yet, so the stay-on-top hint is set as an ordinary
    // widget flag. The layer and the keeper hold the box through QPointer, so it drops out by
    // itself when this function returns.
    StackAboveCharacter(&box);
    box.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    box.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&box);
    auto* row = new QHBoxLayout;
    const QPixmap icon = iconPicture(style);
    if (!icon.isNull()) {
        auto* picture = new QLabel;
        picture->setPixmap(icon);
        picture->setAlignment(Qt::AlignTop);
        row->addWidget(picture);
    }
    auto* lines = new QPlainTextEdit(text);
    lines->setObjectName("messageText");
    lines->setReadOnly(true);
    const QFontMetrics metrics(lines->font());
    // Room for about 70 average characters by 20 lines in the edit's own font; longer text
    // scrolls.
    lines->setMinimumSize(metrics.averageCharWidth() * 70, metrics.lineSpacing() * MaxPlainLines);
    row->addWidget(lines);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox;
    const auto specs = buttonsFor(style);
    std::map<QAbstractButton*, int> answers;
    for (const ButtonSpec& s : specs) {
        // Both Qt enums give a standard button the same value, so the cast keeps its meaning.
        QPushButton* b =
            buttons->addButton(static_cast<QDialogButtonBox::StandardButton>(s.button));
        b->setText(QString::fromUtf8(s.text));
        answers[b] = s.answer;
    }
    // Set before the box opens: if it is closed without a click, no handler runs and this value is
    // returned.
    int answer = answerWhenClosed(specs);
    QObject::connect(buttons, &QDialogButtonBox::clicked, &box, [&](QAbstractButton* b) {
        answer = answers[b];
        // Every button ends the box through accept(), even a cancelling one; the result of exec()
        // is ignored and the answer alone tells them apart.
        box.accept();
    });
    layout->addWidget(buttons);
    const std::size_t def = defaultIndex(style);
    if (def < specs.size()) {
        QPushButton* b =
            buttons->button(static_cast<QDialogButtonBox::StandardButton>(specs[def].button));
        b->setDefault(true);
        // Focus goes to the button and not to the scrolling text, so the keyboard can answer the
        // box at once.
        b->setFocus();
    }
    centreOnAskingScreen(&box);
    box.exec();
    return answer;
}

} // namespace

int QtDialogs::messageBox(const std::string& text, int style, const std::string& title) {
    const QString shown = QString::fromStdString(text);
    // Line breaks are counted, not lines: 19 breaks make 20 lines and stay in the ordinary box, 20
    // breaks make 21 and scroll. Lines that merely wrap do not count. The text is copied because
    // replace() works in place and the original is const.
    if (std::count(text.begin(), text.end(), '\n') >= MaxPlainLines)
        return scrollingMessageBox(QString(shown).replace("\r\n", "\n"), style,
                                   QString::fromStdString(title));
    QMessageBox box(iconFor(style), QString::fromStdString(title), shown);
    StackAboveCharacter(&box); // the companion herself stays on top
    const auto specs = buttonsFor(style);
    std::map<QAbstractButton*, int> answers;
    for (const ButtonSpec& s : specs) {
        QPushButton* b = box.addButton(s.button);
        b->setText(QString::fromUtf8(s.text));
        answers[b] = s.answer;
    }
    const std::size_t def = defaultIndex(style);
    if (def < specs.size())
        box.setDefaultButton(specs[def].button);
    centreOnAskingScreen(&box);
    box.exec();
    // Looked up with find(), since the clicked button may be null; the closing answer then stands
    // in.
    auto it = answers.find(box.clickedButton());
    return it != answers.end() ? it->second : answerWhenClosed(specs);
}

// An empty result and no result differ: OK on an empty field returns an empty string, while
// Cancel, Escape or closing the window returns nullopt.
std::optional<std::string> QtDialogs::inputBox(const InputRequest& request) {
    QDialog dialog;
    StackAboveCharacter(&dialog);
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog.setWindowTitle(QString::fromStdString(request.title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* prompt = new QLabel(QString::fromStdString(request.prompt));
    // Left to itself, a label guesses whether its text is rich text and could swallow tags in a
    // prompt; this shows them as written.
    prompt->setTextFormat(Qt::PlainText);
    layout->addWidget(prompt);
    auto* edit = new QLineEdit(QString::fromStdString(request.defaultText));
    // This hides what is shown on the screen; text() still returns the real characters.
    if (request.masked)
        edit->setEchoMode(QLineEdit::Password);
    layout->addWidget(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText("OK");
    buttons->button(QDialogButtonBox::Cancel)->setText("キャンセル");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // With the default text selected, typing replaces it and OK alone accepts it unchanged.
    edit->selectAll();
    edit->setFocus();
    centreOnAskingScreen(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return edit->text().toStdString();
}

} // namespace lumika
