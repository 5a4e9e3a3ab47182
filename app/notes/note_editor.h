#pragma once
// MOVE_EDIT, the note editor: one window shared by the five notes. It edits a note's text with
// four clipboard buttons, shows the note's alarm and alarm file, and saves ("更新") the text
// straight into the note's file, handing it back to the note, or cancels ("ｷｬﾝｾﾙ"). It keeps
// its size and place per note.

#include "core/form_names.h"
#include "core/services.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace lumika {

struct NoteEditorContent {
    std::string alarm; // the alarm box: the alarm, or "未設定"
    std::string file;  // the file box: the alarm file's name, or "未設定"
    std::string text;
};

// Opens the editor for note `slot`, dropping whatever it held unsaved.
void OpenNoteEditor(Forms& forms, SharedState& state, int slot, const NoteEditorContent& content);

class NoteEditor : public Form {
public:
    static constexpr const char* Name = FormName::NoteEditor;

    NoteEditor(Forms& forms, Services& services, PictureStore& pictures);

    void onLoad() override;
    void fill(const NoteEditorContent& content);

    void save();   // "更新"
    void cancel(); // "ｷｬﾝｾﾙ"

    // Controls by their names.
    QPlainTextEdit* txtEdit = nullptr;
    QWidget* Picture1 = nullptr;     // the tool strip
    QPushButton* Command1 = nullptr; // ｷｬﾝｾﾙ
    QPushButton* Command2 = nullptr; // 更新
    QLabel* Label2 = nullptr;        // the alarm
    QLabel* Label4 = nullptr;        // the alarm file's name

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void place();

    Services& services_;
    int slot_ = 0;
    bool placed_ = false;
};

} // namespace lumika
