#include "choosers/file_chooser.h"

#include "choosers/chooser_answers.h"
#include "choosers/file_patterns.h"
#include "ui/drawn_title_bar.h"
#include "ui/window_ops.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace lumika {
namespace {

const ChooserLayout Layout{
    .title = "実行したいﾌｧｲﾙを選んでね。♪",
    .outerPixels = {375, 215},
    .positionTwips = QPoint(1965, 2805),
    .drive = {120, 120, 2055, 390},
    .folders = {120, 600, 2055, 1530},
    .answer = {2400, 120, 2055, 405},
    .ok = {4560, 1680, 975, 495},
    .cancel = {4560, 2280, 975, 495},
    .picture = {4800, 360, 510, 510},
};

} // namespace

FileChooser::FileChooser(Forms& forms, Services& services, PictureStore& pictures,
                         std::vector<Place> places)
    : ChooserWindow(Name, forms, services, pictures, std::move(places), Layout) {
    patternBox_ = new QComboBox(ClientArea(this));
    patternBox_->setObjectName("Combo1");
    MoveTwips(patternBox_, 120, 2400, 2055, 390);
    connect(patternBox_, &QComboBox::activated, this, [this] { listFiles(); });

    fileList_ = new FileList(ClientArea(this));
    fileList_->setObjectName("File1");
    MoveTwips(fileList_, 2400, 600, 2055, 2190);
    connect(fileList_, &QListWidget::itemSelectionChanged, this, [this] {
        const auto chosen = fileList_->selectedItems();
        if (!chosen.isEmpty())
            setAnswer(NameOfItem(chosen.front()));
    });
    connect(fileList_, &QListWidget::itemActivated, this, [this] { ok(); });
    connect(answerBox(), &QLineEdit::returnPressed, this, [this] { ok(); });
}

void FileChooser::onLoad() {
    for (const char* pattern : FilePatterns)
        patternBox_->addItem(pattern);
    patternBox_->setCurrentIndex(0);
    ChooserWindow::onLoad();
    listFiles(); // also where the window never becomes the active one
}

void FileChooser::ok() {
    const auto chosen = ChosenFile(fileList_->folder(), answer());
    if (!chosen)
        return;
    setAnswer(*chosen);
    hide();
}

void FileChooser::folderChanged() {
    listFiles();
}

void FileChooser::listFiles() {
    fileList_->list(openFolder(), patternBox_->currentText().toStdString());
}

bool FileChooser::event(QEvent* event) {
    // Each time it becomes the active window the answer starts empty and the files are read
    // afresh, so that files made meanwhile show. Once hidden it has answered: a late
    // activation from the window system must not change the answer.
    if (event->type() == QEvent::WindowActivate && isVisible()) {
        answerBox()->clear();
        listFiles();
    }
    return ChooserWindow::event(event);
}

} // namespace lumika
