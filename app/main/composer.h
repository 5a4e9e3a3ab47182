#pragma once
// Frame1, the note composer right of the character: a text box, its eight tools, the choice of
// a file for the note and the button that makes the note. What is typed is kept in the file of
// unsaved texts until a note is made of it or the program ends in order.

#include "core/services.h"
#include "notes/unsaved_texts.h"
#include "text_tools/text_look.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <QFrame>
#include <functional>
#include <memory>
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace lumika {

class Composer : public QFrame {
public:
    // `chooseFile` asks for the note's file: the chosen path, or empty when cancelled.
    Composer(QWidget* parent, Services& services, PictureStore& pictures, Forms& forms,
             std::function<std::string()> chooseFile);
    ~Composer() override;

    // A note's text handed over (peeled off) appears here, with its size and colours, after
    // whatever the box holds: when the main window is activated, when the composer is built
    // and when it is shown, so a handed-over text is never missed.
    void takeHandOver();
    // The program ends in order: what the box holds is not offered back at the next start.
    void forgetUnsaved();

    void stampDate();
    void nextSize();
    void nextTextColour();
    void nextBackColour();
    void chooseNoteFile();
    void makeNote();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyChoices();
    void reset();

    QPlainTextEdit* textBox_ = nullptr;   // txtEdit
    QPushButton* makeButton_ = nullptr;   // Command1, 付箋作成
    QPushButton* chooseButton_ = nullptr; // Command3, 選択
    std::string ComposerFile;             // the file chosen for the next note (empty: none)
    std::string ComposerSavedText;        // the text kept while the file chooser is open
    Services& services_;
    Forms& forms_;
    TextLook look_;
    std::function<std::string()> chooseFile_;
    std::unique_ptr<UnsavedTextKeeper> keeper_;
};

} // namespace lumika
