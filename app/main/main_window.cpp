#include "main/main_window.h"

#include <QCloseEvent>

namespace lumika {

MainWindow::MainWindow(Forms& forms, Services& services, PictureStore& pictures)
    : Form(Name, forms), services_(services), pictures_(pictures) {
    // Fixed border and a title bar without the minimise, maximise and close buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setWindowIcon(QIcon(QString::fromStdString(services_.state.ProgramDir + "LUMIKA.PNG")));

    Picture1 = new PictureBox(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(0, 0, 121, 129);
    setWindowTitle(QString::fromStdString(services_.state.CharacterName));
}

void MainWindow::ShowFrame(int n) {
    frame_ = n;
    Picture1->setPicture(pictures_.cell(CharacterFramesFile, {FrameCell, FrameCell}, n));
}

void MainWindow::SetCompactSize() {
    const QSize client = services_.state.settings.setOn(4) ? Picture1->size() : QSize(121, 129);
    setFixedSize(client);
}

bool MainWindow::isNormalState() const {
    return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClose)
        onClose();
}

} // namespace lumika
