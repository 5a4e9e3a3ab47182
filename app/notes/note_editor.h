#pragma once
// MOVE_EDIT, the note editor: one window shared by the five notes. It edits a note's text with
// four clipboard buttons, shows the note's alarm and alarm file, and saves ("更新") the text
// straight into the note's file, handing it back to the note, or cancels ("ｷｬﾝｾﾙ"). It keeps
// its size and place per note, opens above its note, keeps what is typed in the file of
// unsaved texts, and never cuts a note file it could not show whole without asking.

#include "core/form_names.h"
#include "core/services.h"
#include "notes/note_details.h"
#include "notes/unsaved_texts.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <QMargins>

#include <memory>
#include <optional>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace lumika {

struct NoteEditorContent {
    std::string alarm;                // the alarm box: the alarm, or "未設定"
    std::string file;                 // the file box: the alarm file's name, or "未設定"
    std::string text;                 // the note's text
    std::optional<std::string> typed; // offered back after a crash: shown instead of the text
};

// Opens the editor for note `slot`, dropping whatever it held unsaved.
void OpenNoteEditor(Forms& forms, SharedState& state, int slot, const NoteEditorContent& content);

class NoteEditor : public Form {
public:
    static constexpr const char* Name = FormName::NoteEditor;

    NoteEditor(Forms& forms, Services& services, PictureStore& pictures);
    ~NoteEditor() override;

    void onLoad() override;
    void onUnload() override;
    void fill(const NoteEditorContent& content);

    void save();   // "更新"
    void cancel(); // "ｷｬﾝｾﾙ"

    // The note's file holds more than the editor was given (it shows a note's first bytes).
    bool holdsPartOfTheFile() const { return partOfFile_; }
    void tellIfPartOfFile();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void place();
    void applyPlace();
    void frameMayBeKnown();
    void keepAboveNote();

    Services& services_;
    QPlainTextEdit* textBox_ = nullptr;   // txtEdit
    QWidget* toolStrip_ = nullptr;        // Picture1
    QPushButton* cancelButton_ = nullptr; // Command1: ｷｬﾝｾﾙ
    QPushButton* saveButton_ = nullptr;   // Command2: 更新
    QLabel* alarmLabel_ = nullptr;        // Label2: the alarm
    QLabel* fileLabel_ = nullptr;         // Label4: the alarm file's name
    int slot_ = 0;
    EditorGeometry wanted_; // as saved, in twips
    QPoint placedAt_;       // the outer frame's place it was given: saved, or pulled onto a screen
    QMargins frameUsed_;    // the frame the saved outer size and place were last applied with
    std::string original_;  // the note's text as it came
    bool partOfFile_ = false;
    std::unique_ptr<UnsavedTextKeeper> keeper_;
};

} // namespace lumika
