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

// Where a chooser's shared controls sit (twips) and how big the window is (pixels).
struct ChooserLayout {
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
    virtual void cancel() = 0;

    // Moves the folder list to the place of the drive list's entry `index`, as choosing it
    // there does; a place that cannot be read is asked about (retry or go back).
    void chooseDrive(int index);
    // Opens `folder` in the folder list, as a double-click on it does; a folder that cannot be
    // read is told and the list stays where it was.
    void enterFolder(const std::string& folder);

    QComboBox* Drive1 = nullptr;
    FolderList* Dir1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr; // OK
    QPushButton* Command2 = nullptr; // Cancel
    PictureBox* Image1 = nullptr;

protected:
    // The folder list moved to another folder.
    virtual void folderChanged() = 0;
    // What the answer box holds when the chooser ends without OK.
    virtual std::string cancelledAnswer() const = 0;

    // Opens `folder` without counting as a change; false when it cannot be read.
    bool startIn(const std::string& folder);
    // Puts a name or path (bytes) into the answer box, shown readably.
    void setAnswer(const std::string& name);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    Services& services_;

private:
    void place();
    void showDriveOf(const std::string& folder);

    std::vector<Place> places_;
    ChooserLayout layout_;
    std::string answerBytes_; // what setAnswer was given
    QString answerShown_;     // and how the box showed it
};

} // namespace lumika
