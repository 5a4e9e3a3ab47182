#include "notes/note_editor.h"

#include "core/profile_file.h"
#include "notes/note_details.h"
#include "notes/note_text_file.h"
#include "text_tools/clipboard_tools.h"
#include "text_tools/tool_button.h"
#include "ui/window_ops.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace lumika {
namespace {

constexpr int StripTwips = 495;
constexpr int ToolPixels = 24;

QLabel* box(QWidget* parent, const char* name, const QColor& back, QRect at) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(at);
    if (back.isValid()) {
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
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
    }
}

NoteEditor::NoteEditor(Forms& forms, Services& services, PictureStore& pictures)
    : Form(Name, forms), services_(services) {
    setWindowTitle("付箋 Text EDIT");

    txtEdit = new QPlainTextEdit(this);
    txtEdit->setObjectName("txtEdit");
    txtEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font("標準明朝");
    font.setPointSizeF(12);
    txtEdit->setFont(font);

    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    Picture1->setAutoFillBackground(true);
    QPalette strip = Picture1->palette();
    strip.setColor(QPalette::Window, QColor(192, 192, 192));
    Picture1->setPalette(strip);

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
        auto* b = new ToolButton(Picture1, t.name, pictures.load(t.picture),
                                 [this, &clipboard, run = t.run] { run(txtEdit, clipboard); });
        b->setGeometry(x, toolTop, ToolPixels, ToolPixels);
        x += ToolPixels;
    }

    Command1 = new QPushButton("ｷｬﾝｾﾙ", Picture1);
    Command1->setObjectName("Command1");
    Command1->setGeometry(104, 3, 60, stripHeight - 6);
    connect(Command1, &QPushButton::clicked, this, [this] { cancel(); });
    Command2 = new QPushButton("更新", Picture1);
    Command2->setObjectName("Command2");
    Command2->setGeometry(168, 3, 60, stripHeight - 6);
    connect(Command2, &QPushButton::clicked, this, [this] { save(); });

    const int half = stripHeight / 2;
    box(Picture1, "Label1", {}, QRect(236, 0, 130, half))->setText("ﾀｲﾏｰ 設定値");
    Label2 = box(Picture1, "Label2", QColor(0, 255, 255), QRect(236, half, 130, half));
    box(Picture1, "Label3", {}, QRect(372, 0, 130, half))->setText("選択 ﾌｧｲﾙ");
    Label4 = box(Picture1, "Label4", QColor(0, 255, 0), QRect(372, half, 130, half));
    for (QLabel* l : Picture1->findChildren<QLabel*>()) {
        QFont f = l->font();
        f.setPointSizeF(9);
        l->setFont(f);
    }
}

void NoteEditor::onLoad() {
    slot_ = services_.state.EditingNoteNumber;
    place();
}

void NoteEditor::place() {
    const Point screen = services_.system.screenSize();
    const EditorGeometry g = ReadEditorGeometry(ProfileFile::Load(services_.state.SettingsPath),
                                                slot_, TwipsX(screen.x), TwipsY(screen.y));
    SetOuterSize(this, QSize(PixelsX(g.width), PixelsY(g.height)));
    const QPoint at(PixelsX(g.left), PixelsY(g.top));
    move(ClampToScreens(at, OuterSize(this)));
}

void NoteEditor::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    if (!std::exchange(placed_, true))
        place(); // again, now that the window frame is known
}

void NoteEditor::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    if (isMinimized())
        return;
    const int strip = PixelsY(StripTwips);
    txtEdit->setGeometry(0, 0, width(), std::max(0, height() - strip));
    Picture1->setGeometry(0, height() - strip, width(), strip);
}

void NoteEditor::fill(const NoteEditorContent& content) {
    Label2->setText(QString::fromStdString(content.alarm));
    Label4->setText(QString::fromStdString(content.file));
    txtEdit->setPlainText(QString::fromStdString(content.text));
}

void NoteEditor::save() {
    SharedState& s = services_.state;
    const std::string text = txtEdit->toPlainText().toStdString();
    if (text.empty()) {
        services_.dialogs.messageBox("文章がありません。", Box::OkOnly, "");
        return;
    }
    const std::string path = NoteTextPath(s.ProgramDir, slot_);
    if (!WriteNoteTextFile(path, text)) {
        // The editor stays open with the text, so that nothing typed is lost.
        services_.dialogs.messageBox("付箋の文章を保存できません。\n" + path, Box::Exclamation,
                                     "注意");
        return;
    }
    s.EditedNoteText = text;
    if (!isMinimized() && !isMaximized()) {
        const QPoint at = WindowPosTwips(this);
        const QSize size = OuterSize(this);
        ProfileFile ini = ProfileFile::Load(s.SettingsPath);
        WriteEditorGeometry(ini, slot_,
                            {TwipsX(size.width()), TwipsY(size.height()), at.y(), at.x()});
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
