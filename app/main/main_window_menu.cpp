// The pop-up menu opened by a drag to the top edge, and the boss button beside it.

#include "main/main_window.h"

#include <QFrame>
#include <QPainter>

namespace lumika {
namespace {

// The menu text: one entry per line, each on its own 18-pixel band, drawn over the frame.
class MenuText : public QWidget {
public:
    explicit MenuText(QWidget* parent) : QWidget(parent) {
        setObjectName("Label11");
        setAttribute(Qt::WA_TranslucentBackground);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The first line's underscores lie above the box; "ｷｬﾝｾﾙ" wraps below them.
        static const char* lines[] = {"＿＿＿＿_", "ｷｬﾝｾﾙ",  "1_ｱｸｾｻﾘｰ", "2_ﾗﾝﾁｬｰ",
                                      "3_CD",      "4_保管", "5_管理"};
        QPainter p(this);
        QFont f("System");
        f.setPointSizeF(13.5);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(255, 0, 255));
        for (int i = 0; i < 7; ++i)
            p.drawText(QRect(2, 18 * i, width() - 2, 18), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromUtf8(lines[i]));
    }
};

} // namespace

void MainWindow::buildMenu() {
    menuBox_ = new PictureBox(characterBox_);
    menuBox_->setObjectName("Picture11");
    menuBox_->setGeometry(0, 0, 81, 123);
    menuHighlight_ = new QFrame(menuBox_);
    menuHighlight_->setObjectName("Shape2");
    menuHighlight_->setGeometry(2, 2, 77, 18);
    menuHighlight_->setStyleSheet("background: rgb(0,255,0); border-radius: 6px;");
    menuText_ = new MenuText(menuBox_);
    menuText_->setGeometry(0, -16, 81, 139);
    menuText_->installEventFilter(this);
    menuBox_->hide();
}

void MainWindow::hideMenu() {
    menuBox_->hide();
}

void MainWindow::showMenu() {
    menuBox_->show();
    menuBox_->raise();
    panelButton_->raise();
}

bool MainWindow::bossButtonShown() const {
    return launchButtons_[6] && launchButtons_[6]->isVisible();
}

void MainWindow::setBossButtonShown(bool shown) {
    if (!launchButtons_[6])
        return;
    launchButtons_[6]->setVisible(shown);
    if (shown)
        launchButtons_[6]->raise();
}

void MainWindow::menuMove(int yTwips) {
    const int top = MenuHighlightTop(yTwips);
    if (top >= 0)
        menuHighlight_->move(2, top);
}

void MainWindow::menuDown(int yTwips) {
    const int band = MenuBand(yTwips);
    if (band < 0)
        return; // exactly on a border: nothing
    if (band == 0) {
        pictureDoubleClick();
        return;
    }
    services_.state.PanelState = band - 1;
    AdvancePanel(); // hides the menu and clears DragArmed
}

} // namespace lumika
