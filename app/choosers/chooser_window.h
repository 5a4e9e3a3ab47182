#pragma once
// What the file and folder choosers share: the frame, the drive list, the folder list, the
// answer box, OK, Cancel and the mouse picture, and the moves between places and folders.

#include "choosers/chooser_lists.h"
#include "choosers/places.h"
#include "core/services.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <QRect>
#include <QSize>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace lumika {

// A chooser's caption, where its shared controls sit (twips) and how big the window is (pixels).
struct ChooserLayout {
    const char* title;
    QSize outerPixels;
    std::optional<QPoint> positionTwips; // none: centred on the screen
    QRect drive, folders, answer, ok, cancel, picture;
};

class ChooserWindow : public Form {
public:
    ChooserWindow(const char* name, Forms& forms, Services& services, PictureStore& pictures,
                  std::vector<Place> places, const ChooserLayout& layout);

    void onLoad() override;
    void onUnload() override;

    // The answer box's text: the answer once the chooser has hidden itself. While the box
    // still shows what the chooser put there, the bytes of that name or path.
    std::string answer() const;

    virtual void ok() = 0;
    // Ends the chooser with the cancelled answer.
    void cancel();

    // Moves the folder list to the place of the drive list's entry `index`, as choosing it
    // there does; a place that cannot be read is asked about (retry or go back).
    void chooseDrive(int index);
    // Opens `folder` in the folder list, as a double-click on it does; a folder that cannot be
    // read is told and the list stays where it was.
    void enterFolder(const std::string& folder);

protected:
    // The folder list moved to another folder.
    virtual void folderChanged() = 0;
    // What the answer box holds when the chooser ends without OK.
    virtual std::string cancelledAnswer() const = 0;

    // Opens `folder` without counting as a change; false when it cannot be read.
    bool startIn(const std::string& folder);
    // Puts a name or path (bytes) into the answer box, shown readably.
    void setAnswer(const std::string& name);
    // The folder the folder list shows.
    const std::string& openFolder() const;
    QLineEdit* answerBox() const { return answerBox_; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    Services& services_;

private:
    void place();
    void showDriveOf(const std::string& folder);

    QComboBox* driveList_ = nullptr;      // Drive1
    FolderList* folderList_ = nullptr;    // Dir1
    QLineEdit* answerBox_ = nullptr;      // Text1
    QPushButton* okButton_ = nullptr;     // Command1
    QPushButton* cancelButton_ = nullptr; // Command2
    PictureBox* mouse_ = nullptr;         // Image1

    std::vector<Place> places_;
    ChooserLayout layout_;
    std::string answerBytes_; // what setAnswer was given
    QString answerShown_;     // and how the box showed it
};

} // namespace lumika
