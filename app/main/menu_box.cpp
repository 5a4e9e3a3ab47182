/*
 * Builds the menu as three layers: the picture box with the frame, the highlight plate, and the
 * translucent text on top. Mouse events land on the text and pass to the filter object given at
 * construction; the pointer's height comes back through highlightFor, which moves the plate
 * beneath the text.
 */
#include "main/menu_box.h"

#include "main/character_rules.h"
#include "main/panel_chain.h"

#include <QPainter>

namespace lumika {
namespace {

// The menu text: one entry per line, each on its own 18-pixel band, drawn over the frame.
class MenuText : public QWidget {
public:
    explicit MenuText(QWidget* parent) : QWidget(parent) {
        setObjectName("Label11");
        setAttribute(Qt::WA_TranslucentBackground);
        // Without tracking, moves would arrive only while a button is held.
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

// The highlight is created before the text, so the text is stacked over it.
MenuBox::MenuBox(QWidget* parent, QObject* textEvents)
    : box_(new PictureBox(parent)), highlight_(new RoundedPlate(box_, QColor(0, 255, 0), 6)),
      text_(new MenuText(box_)) {
    box_->setObjectName(FormNameOf(PanelControl::Menu));
    box_->resize(81, 123);
    highlight_->setObjectName("Shape2");
    highlight_->setGeometry(2, 2, 77, 18);
    text_->setGeometry(0, -16, 81, 139);
    text_->installEventFilter(textEvents);
    box_->hide();
}

void MenuBox::show() {
    box_->show();
    box_->raise();
}

void MenuBox::hide() {
    box_->hide();
}

void MenuBox::setPicture(const Picture& frame) {
    box_->setPicture(frame);
}

void MenuBox::highlightFor(int yTwips) {
    // A negative top means no band, and the highlight stays where it was.
    const int top = MenuHighlightTop(yTwips);
    if (top >= 0)
        highlight_->move(2, top);
}

QWidget* MenuBox::box() const {
    return box_;
}

} // namespace lumika
