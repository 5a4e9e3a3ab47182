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
    setWindowTitle("実行したいﾌｧｲﾙを選んでね。♪");

    Combo1 = new QComboBox(ClientArea(this));
    Combo1->setObjectName("Combo1");
    MoveTwips(Combo1, 120, 2400, 2055, 390);
    connect(Combo1, &QComboBox::activated, this, [this] { listFiles(); });

    File1 = new FileList(ClientArea(this));
    File1->setObjectName("File1");
    MoveTwips(File1, 2400, 600, 2055, 2190);
    connect(File1, &QListWidget::itemSelectionChanged, this, [this] {
        const auto chosen = File1->selectedItems();
        if (!chosen.isEmpty())
            setAnswer(NameOfItem(chosen.front()));
    });
    connect(File1, &QListWidget::itemActivated, this, [this] { ok(); });
    connect(Text1, &QLineEdit::returnPressed, this, [this] { ok(); });
}

void FileChooser::onLoad() {
    for (const char* pattern : FilePatterns)
        Combo1->addItem(pattern);
    Combo1->setCurrentIndex(0);
    ChooserWindow::onLoad();
    listFiles(); // also where the window never becomes the active one
}

void FileChooser::ok() {
    const auto chosen = ChosenFile(File1->folder(), answer());
    if (!chosen)
        return;
    setAnswer(*chosen);
    hide();
}

void FileChooser::cancel() {
    Text1->clear();
    hide();
}

void FileChooser::folderChanged() {
    listFiles();
}

void FileChooser::listFiles() {
    File1->list(Dir1->path(), Combo1->currentText().toStdString());
}

bool FileChooser::event(QEvent* event) {
    // Each time it becomes the active window the answer starts empty and the files are read
    // afresh, so that files made meanwhile show. Once hidden it has answered: a late
    // activation from the window system must not change the answer.
    if (event->type() == QEvent::WindowActivate && isVisible()) {
        Text1->clear();
        listFiles();
    }
    return ChooserWindow::event(event);
}

} // namespace lumika
