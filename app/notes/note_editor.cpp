#include "notes/note_editor.h"

#include "core/failure_cause.h"
#include "core/profile_file.h"
#include "notes/note_details.h"
#include "notes/note_text_file.h"
#include "text_tools/clipboard_tools.h"
#include "text_tools/text_look.h"
#include "text_tools/tool_button.h"
#include "ui/frame_extents_watch.h"
#include "ui/window_look.h"
#include "ui/window_ops.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace lumika {
namespace {

constexpr int StripTwips = 495;
constexpr int ToolPixels = 24;
constexpr int FileBoxLeft = 322; // the file box takes the strip from here to its right end

std::string partOfFileText() {
    return "この付箋の文章は長いため、先頭の " + std::to_string(NoteTextMaxBytes) +
           " バイトまでしか編集できません。";
}

bool fileLongerThanShown(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return !ec && size > NoteTextMaxBytes;
}

QLabel* box(QWidget* parent, const char* name, const QColor& back, QRect at) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(at);
    if (back.isValid()) {
        SetBackground(l, back);
        SetTextColour(l, Qt::black);
    }
    return l;
}

} // namespace

void OpenNoteEditor(Forms& forms, SharedState& state, int slot, const NoteEditorContent& content) {
    forms.unload(NoteEditor::Name);
    state.EditingNoteNumber = slot;
    if (auto* editor = forms.get<NoteEditor>(NoteEditor::Name)) {
        editor->fill(content);
        forms.show(NoteEditor::Name);
        editor->tellIfPartOfFile();
    }
}

NoteEditor::~NoteEditor() = default;

NoteEditor::NoteEditor(Forms& forms, Services& services, PictureStore& pictures)
    : Form(Name, forms), services_(services) {
    setWindowTitle("付箋 Text EDIT");

    textBox_ = NewTextBox(this);
    QFont font("標準明朝");
    font.setPointSizeF(12);
    textBox_->setFont(font);

    toolStrip_ = new QWidget(this);
    toolStrip_->setObjectName("Picture1");
    toolStrip_->setAutoFillBackground(true);
    QPalette strip = toolStrip_->palette();
    strip.setColor(QPalette::Window, QColor(192, 192, 192));
    toolStrip_->setPalette(strip);

    const int stripHeight = PixelsY(StripTwips);
    const int toolTop = (stripHeight - ToolPixels) / 2;
    Clipboard& clipboard = services_.clipboard;
    struct Tool {
        const char* name;
        const char* picture;
        void (*run)(QPlainTextEdit*, Clipboard&);
    };
    const Tool tools[] = {
        {"Image1", "TOOL_COPY.PNG", [](QPlainTextEdit* b, Clipboard& c) { CopySelection(b, c); }},
        {"Image2", "TOOL_PASTE.PNG",
         [](QPlainTextEdit* b, Clipboard& c) { PasteOverSelection(b, c); }},
        {"Image3", "TOOL_CUT.PNG", [](QPlainTextEdit* b, Clipboard& c) { CutSelection(b, c); }},
        {"Image4", "TOOL_COPYALL.PNG", [](QPlainTextEdit* b, Clipboard& c) { CopyAll(b, c); }},
    };
    int x = 2;
    for (const Tool& t : tools) {
        auto* b = new ToolButton(toolStrip_, t.name, pictures.load(t.picture),
                                 [this, &clipboard, run = t.run] { run(textBox_, clipboard); });
        b->setGeometry(x, toolTop, ToolPixels, ToolPixels);
        x += ToolPixels;
    }

    cancelButton_ = new QPushButton("ｷｬﾝｾﾙ", toolStrip_);
    cancelButton_->setObjectName("Command1");
    cancelButton_->setGeometry(100, 3, 50, stripHeight - 6);
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancel(); });
    saveButton_ = new QPushButton("更新", toolStrip_);
    saveButton_->setObjectName("Command2");
    saveButton_->setGeometry(152, 3, 50, stripHeight - 6);
    connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });

    const int half = stripHeight / 2;
    box(toolStrip_, "Label1", {}, QRect(206, 0, 112, half))->setText("ﾀｲﾏｰ 設定値");
    alarmLabel_ = box(toolStrip_, "Label2", QColor(0, 255, 255), QRect(206, half, 112, half));
    box(toolStrip_, "Label3", {}, QRect(FileBoxLeft, 0, 106, half))->setText("選択 ﾌｧｲﾙ");
    fileLabel_ = box(toolStrip_, "Label4", QColor(0, 255, 0), QRect(FileBoxLeft, half, 106, half));
    for (QLabel* l : toolStrip_->findChildren<QLabel*>()) {
        QFont f = l->font();
        f.setPointSizeF(9);
        l->setFont(f);
    }
    WatchFrameExtents(this, [this] { frameMayBeKnown(); });
}

void NoteEditor::onLoad() {
    slot_ = services_.state.EditingNoteNumber;
    keepAboveNote();
    place();
    // What is typed is kept a second after typing stops, while it differs from the note.
    const int slot = slot_;
    keeper_ = std::make_unique<UnsavedTextKeeper>(
        services_.scheduler, UnsavedTextsPath(services_.state.ProgramDir),
        [this] {
            const std::string text = BoxText(textBox_);
            return text == original_ ? std::string() : text;
        },
        [slot](UnsavedTexts& u, const std::string& text) {
            u.editorSlot = text.empty() ? 0 : slot;
            u.editor = text;
        });
    connect(textBox_, &QPlainTextEdit::textChanged, this, [this] { keeper_->typed(); });
}

void NoteEditor::onUnload() {
    // Saved, cancelled, or dropped for another note or at the end: nothing left to recover.
    if (keeper_)
        keeper_->forget();
}

void NoteEditor::keepAboveNote() {
    // Over its note, even when the notes are kept above the other windows.
    setWindowFlag(Qt::WindowStaysOnTopHint, services_.state.settings.notesOnTop());
    const Form* note = forms().find(FormName::Notes.at(static_cast<std::size_t>(slot_)));
    if (note && note->windowHandle()) {
        create();
        windowHandle()->setTransientParent(note->windowHandle());
    }
}

void NoteEditor::place() {
    const Point screen = services_.system.screenSize();
    wanted_ = ReadEditorGeometry(ProfileFile::Load(services_.state.SettingsPath), slot_,
                                 TwipsX(screen.x), TwipsY(screen.y));
    applyPlace();
}

void NoteEditor::applyPlace() {
    // The outer frame goes where it was saved; the window itself lies inside the frame known now.
    frameUsed_ = FrameMargins(this);
    const QSize outer(PixelsX(wanted_.width), PixelsY(wanted_.height));
    placedAt_ = ClampToScreens(QPoint(PixelsX(wanted_.left), PixelsY(wanted_.top)), outer);
    setGeometry(QRect(placedAt_, outer).marginsRemoved(frameUsed_));
}

void NoteEditor::frameMayBeKnown() {
    // The window manager frames the window only after it is shown, and tells its frame when it
    // likes (late on a busy machine, after the window was activated): the saved outer size and
    // place are applied again whenever the frame turns out other than they were applied with.
    if (isVisible() && FrameMargins(this) != frameUsed_)
        applyPlace();
}

void NoteEditor::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    frameMayBeKnown();
}

bool NoteEditor::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        frameMayBeKnown(); // by now the window manager has framed it
    return Form::event(event);
}

void NoteEditor::moveEvent(QMoveEvent* event) {
    Form::moveEvent(event);
    frameMayBeKnown();
}

void NoteEditor::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    frameMayBeKnown();
    if (isMinimized())
        return;
    const int strip = PixelsY(StripTwips);
    textBox_->setGeometry(0, 0, width(), std::max(0, height() - strip));
    toolStrip_->setGeometry(0, height() - strip, width(), strip);
    fileLabel_->resize(std::max(1, width() - FileBoxLeft - 2), fileLabel_->height());
}

void NoteEditor::fill(const NoteEditorContent& content) {
    alarmLabel_->setText(QString::fromStdString(content.alarm));
    fileLabel_->setText(QString::fromStdString(content.file));
    original_ = content.text;
    partOfFile_ = fileLongerThanShown(NoteTextPath(services_.state.ProgramDir, slot_));
    textBox_->setPlainText(QString::fromStdString(content.typed.value_or(content.text)));
    if (content.typed && keeper_)
        keeper_->keepNow(); // offered back: unsaved still, and kept as such at once
}

void NoteEditor::tellIfPartOfFile() {
    if (partOfFile_)
        services_.dialogs.messageBox(partOfFileText() +
                                         "\n付箋のファイルは、更新するまでそのままです。",
                                     Box::Information, "注意");
}

void NoteEditor::save() {
    SharedState& s = services_.state;
    const std::string text = BoxText(textBox_);
    if (text.empty()) {
        services_.dialogs.messageBox("文章がありません。", Box::OkOnly, "");
        return;
    }
    const std::string path = NoteTextPath(s.ProgramDir, slot_);
    // Left as it came, the text is not written again and a longer file stays whole.
    if (partOfFile_ && text != original_ &&
        services_.dialogs.messageBox(
            partOfFileText() + "\n更新すると、それより後ろの文章は消えてしまいます。"
                               "\n\n後ろの文章を消して更新しますか？"
                               "\n（［いいえ］なら付箋のファイルはそのままです。）",
            Box::YesNo | Box::Exclamation | Box::DefaultButton2, "確認しまーす。") != Box::Yes)
        return; // the file stays whole; the editor stays open with the text
    if (const Status st = WriteNoteTextFile(path, text); !st) {
        // The editor stays open with the text, so that nothing typed is lost.
        services_.dialogs.messageBox(WithCause("付箋の文章を保存できません。", st.error()) + "\n" +
                                         path,
                                     Box::Exclamation, "注意");
        return;
    }
    s.EditedNoteText = text;
    if (!isMinimized() && !isMaximized()) {
        const QRect outer = geometry().marginsAdded(FrameMargins(this));
        const QPoint at = outer.topLeft();
        const QSize size = outer.size();
        // Where the user left it as it opened (at its saved place, or where that was pulled
        // onto a screen), the saved values stay exactly as they were.
        const bool asOpened =
            size == QSize(PixelsX(wanted_.width), PixelsY(wanted_.height)) && at == placedAt_;
        ProfileFile ini = ProfileFile::Load(s.SettingsPath);
        WriteEditorGeometry(ini, slot_,
                            asOpened ? wanted_
                                     : EditorGeometry{TwipsX(size.width()), TwipsY(size.height()),
                                                      TwipsY(at.y()), TwipsX(at.x())});
        (void)ini.save(); // only the editor's place would be lost
    }
    forms().unload(Name);
    // The note takes the text over when it is activated: bring it up now.
    if (Form* note = forms().find(FormName::Notes.at(static_cast<std::size_t>(slot_))))
        note->activateWindow();
}

void NoteEditor::cancel() {
    services_.state.EditedNoteText.clear();
    forms().unload(Name);
}

} // namespace lumika
