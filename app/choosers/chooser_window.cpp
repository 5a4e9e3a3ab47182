/*
 * Keeps the drive list, folder list and answer box of a chooser in step. A chosen drive or folder
 * goes to FolderList::open first, and the drive list and the subclass follow only when that
 * succeeds, so a failed move leaves the old folder standing. Cancelling stores the cancelled
 * answer and hides the window instead of destroying it, because the caller still reads the answer
 * before unloading the form.
 */
#include "choosers/chooser_window.h"

#include "choosers/folder_listing.h"
#include "core/text_encoding.h"
#include "ui/drawn_title_bar.h"
#include "ui/make_child.h"
#include "ui/stacking.h"
#include "ui/window_ops.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace lumika {
namespace {

const char* const NoDisk = "ディスクをセットして下さい。";
const char* const NoDiskTitle = "確認しまーす。";
const char* const NoticeTitle = "注意";

// The QRect only carries four numbers in twips: left, top, width and height. MoveTwips does the
// conversion.
template <class W> W* make(QWidget* parent, const char* name, const QRect& twips) {
    auto* w = MakeChild<W>(parent, name);
    MoveTwips(w, twips.x(), twips.y(), twips.width(), twips.height());
    return w;
}

} // namespace

ChooserWindow::ChooserWindow(const char* name, Forms& forms, Services& services,
                             PictureStore& pictures, std::vector<Place> places,
                             const ChooserLayout& layout)
    : Form(name, forms), services_(services), places_(std::move(places)), layout_(layout) {
    // A fixed size and a title bar of our own, without the window buttons; above the
    // companion, which stays on top of the desktop.
    setWindowTitle(QString::fromUtf8(layout.title));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    StackAboveCharacter(this);
    new DrawnTitleBar(this);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);

    driveList_ = make<QComboBox>(ClientArea(this), "Drive1", layout.drive);
    // Entries are added in the order of places_, so an index in the list is also an index in
    // places_; chooseDrive and showDriveOf both depend on this.
    for (const Place& p : places_) {
        driveList_->addItem(QString::fromStdString(NameForDisplay(p.caption)));
        driveList_->setItemData(driveList_->count() - 1,
                                QString::fromStdString(NameForDisplay(p.path)), Qt::ToolTipRole);
    }
    // Qt sends activated only for the user's own choice, so setCurrentIndex in showDriveOf does
    // not lead back into chooseDrive. It is also sent when the same entry is picked again, which
    // reopens that place's root.
    connect(driveList_, &QComboBox::activated, this, [this](int index) { chooseDrive(index); });

    folderList_ = make<FolderList>(ClientArea(this), "Dir1", layout.folders);
    folderList_->onEnter = [this](const std::string& folder) { enterFolder(folder); };

    answerBox_ = make<QLineEdit>(ClientArea(this), "Text1", layout.answer);

    okButton_ = make<QPushButton>(ClientArea(this), "Command1", layout.ok);
    okButton_->setText("OK");
    connect(okButton_, &QPushButton::clicked, this, [this] { ok(); });
    cancelButton_ = make<QPushButton>(ClientArea(this), "Command2", layout.cancel);
    cancelButton_->setText("ｷｬﾝｾﾙ");
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancel(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { cancel(); });

    mouse_ = make<PictureBox>(ClientArea(this), "Image1", layout.picture);
    mouse_->setPicture(pictures.load("MOUSE.PNG"));
}

// The first place is opened through startIn, so folderChanged is not called while loading.
void ChooserWindow::onLoad() {
    place();
    if (!places_.empty())
        startIn(places_.front().path);
}

// cancel has already hidden the window by the time it is unloaded, so an answer given that way is
// not replaced here.
void ChooserWindow::onUnload() {
    // Unloaded while it was still asking (the program is ending): the caller gets no choice.
    if (isVisible())
        setAnswer(cancelledAnswer());
}

// A name's bytes need not be UTF-8, so the box's text alone could not always name the file. After
// setAnswer("a.txt") an untouched box gives back the stored bytes; edited to "b.txt" it gives the
// typed text as UTF-8. An emptied box gives an empty answer.
std::string ChooserWindow::answer() const {
    const QString text = answerBox_->text();
    return text == answerShown_ && !text.isEmpty() ? answerBytes_ : text.toStdString();
}

void ChooserWindow::setAnswer(const std::string& name) {
    answerBytes_ = name;
    answerShown_ = QString::fromStdString(NameForDisplay(name));
    answerBox_->setText(answerShown_);
}

void ChooserWindow::cancel() {
    setAnswer(cancelledAnswer());
    hide();
}

const std::string& ChooserWindow::openFolder() const {
    return folderList_->path();
}

bool ChooserWindow::startIn(const std::string& folder) {
    // open returns an error code, so a true value here means failure.
    if (folder.empty() || folderList_->open(folder))
        return false;
    showDriveOf(folder);
    return true;
}

// Opens the place's root, asking again after each failure until it opens or the user gives up. The
// failed entry is still selected in the drive list then, so it has to be set back.
void ChooserWindow::chooseDrive(int index) {
    // Qt uses -1 for no entry.
    if (index < 0 || index >= int(places_.size()))
        return;
    const std::string& root = places_[std::size_t(index)].path;
    for (;;) {
        if (!folderList_->open(root)) {
            folderChanged();
            return;
        }
        if (services_.dialogs.messageBox(NoDisk, Box::RetryCancel, NoDiskTitle) != Box::Retry)
            break;
    }
    showDriveOf(folderList_->path()); // back to the place the folder list is still in
}

// A failed open returns before it touches the list, so there is nothing to restore after the
// message. On success the drive list is set before folderChanged, so the subclass finds both lists
// at the new folder.
void ChooserWindow::enterFolder(const std::string& folder) {
    if (const std::error_code error = folderList_->open(folder)) {
        services_.dialogs.messageBox(FolderErrorMessage(folder, error),
                                     Box::OkOnly | Box::Exclamation, NoticeTitle);
        return;
    }
    showDriveOf(folder);
    folderChanged();
}

// Only the selection moves; no folder is opened.
void ChooserWindow::showDriveOf(const std::string& folder) {
    if (!places_.empty())
        driveList_->setCurrentIndex(int(PlaceOf(places_, folder)));
}

void ChooserWindow::place() {
    SetFixedOuterSize(this, layout_.outerPixels);
    if (layout_.positionTwips)
        MoveWindowTwips(this, layout_.positionTwips->x(), layout_.positionTwips->y());
    else
        CentreOnScreen(this);
}

void ChooserWindow::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    place(); // now that the frame is known
}

// cancel hides the window itself, so the close event must not go on to do its own closing.
void ChooserWindow::closeEvent(QCloseEvent* event) {
    // The window manager's close is a Cancel; the caller unloads the chooser.
    event->ignore();
    cancel();
}

} // namespace lumika
