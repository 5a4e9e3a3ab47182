/*
 * Gives a frameless window a strip with a caption and buttons, and below it a client widget for
 * the window's controls. The constructor sets the window up and then watches it through an event
 * filter: a resize lays everything out again, a new title or activation repaints the strip.
 * Painting and font fitting share captionRoom(), so the caption is fitted to the rectangle it is
 * drawn in. A left press hands the move to the platform or else starts a drag, whose state lives
 * from press to release.
 */
#include "drawn_title_bar.h"

#include "fitted_font.h"
#include "sizing_border.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace lumika {
namespace {

const QColor ActiveStrip(0, 0, 128);
const QColor ActiveText(255, 255, 255);
const QColor InactiveStrip(128, 128, 128);
const QColor InactiveText(192, 192, 192);
constexpr int TextInset = 3; // pixels left and right of the caption
constexpr QSize ButtonSize(16, 14);
constexpr int ButtonGap = 2; // pixels right of each button

// A caption button of the classic kind: a grey raised face, pressed in while held, with its
// glyph in black; it acts when released over itself.
class CaptionButton : public QAbstractButton {
public:
    CaptionButton(QWidget* bar, DrawnTitleBar::Button kind) : QAbstractButton(bar), kind_(kind) {
        const bool close = kind == DrawnTitleBar::Close;
        setObjectName(close ? "CloseButton" : "MinimiseButton");
        setToolTip(close ? "閉じる" : "最小化");
        setFocusPolicy(Qt::NoFocus); // the window's controls keep the keyboard
        resize(ButtonSize);
        // The window is looked up at the click, and close() sends it a close event, so its own
        // closeEvent still decides what happens.
        connect(this, &QAbstractButton::clicked, this, [this, close] {
            if (close)
                window()->close();
            else
                window()->showMinimized();
        });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        const bool down = isDown();
        p.fillRect(rect(), QColor(192, 192, 192));
        // The bottom and right lines come second, so the two corners shared with the first pair
        // take the bottomRight colour.
        const auto edge = [&p](QRect box, QColor topLeft, QColor bottomRight) {
            p.setPen(topLeft);
            p.drawLine(box.topLeft(), box.topRight());
            p.drawLine(box.topLeft(), box.bottomLeft());
            p.setPen(bottomRight);
            p.drawLine(box.bottomLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomRight());
        };
        edge(r, down ? Qt::black : Qt::white, down ? Qt::white : Qt::black);
        edge(r.adjusted(1, 1, -1, -1), down ? QColor(128, 128, 128) : QColor(223, 223, 223),
             down ? QColor(223, 223, 223) : QColor(128, 128, 128));
        const QPoint shift = down ? QPoint(1, 1) : QPoint();
        if (kind_ == DrawnTitleBar::Close) {
            p.setPen(QPen(Qt::black, 2));
            const QRect x = QRect(5, 3, 6, 6).translated(shift);
            // QRect's right and bottom are the last pixels inside, here 10 and 8. The added ones
            // make the strokes mirror each other: (5,3) to (11,9) and (11,3) to (5,9) when not
            // pressed.
            p.drawLine(x.topLeft(), x.bottomRight() + QPoint(1, 1));
            p.drawLine(x.topRight() + QPoint(1, 0), x.bottomLeft() + QPoint(0, 1));
        } else {
            p.fillRect(QRect(4, 9, 6, 2).translated(shift), Qt::black);
        }
    }

private:
    DrawnTitleBar::Button kind_;
};

// Looks through direct children and gives nullptr for a null window, which lets ClientArea and
// DrawnTitleHeight pass theirs on unchecked.
DrawnTitleBar* titleBarOf(const QWidget* window) {
    if (!window)
        return nullptr;
    for (QObject* child : window->children()) // the class has no meta-object of its own
        if (auto* bar = dynamic_cast<DrawnTitleBar*>(child))
            return bar;
    return nullptr;
}

} // namespace

// Construct it before the window is shown, since changing window flags hides a visible widget. The
// strip and client_ are children of the window and are deleted with it.
DrawnTitleBar::DrawnTitleBar(QWidget* window, Border border, unsigned buttons)
    : QWidget(window), client_(new QWidget(window)),
      inset_(border == Sizable ? SizingBorder::Width : 0) {
    setObjectName("DrawnTitleBar");
    client_->setObjectName("ClientArea");
    // Frameless, and no button asked of anyone who still reads the hints.
    window->setWindowFlags(
        (window->windowFlags() | Qt::FramelessWindowHint | Qt::CustomizeWindowHint) &
        ~(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
          Qt::WindowCloseButtonHint));
    // expandedTo keeps a larger minimum the window already had. At the smallest width set here the
    // strip is 72 pixels wide, which with two buttons leaves 72 - 6 - 36 = 30 for the caption.
    if (border == Sizable) {
        new SizingBorder(window);
        // Room for the border, the strip and a little of the controls.
        window->setMinimumSize(window->minimumSize().expandedTo(
            QSize(2 * inset_ + 4 * Height, 2 * inset_ + Height + SizingBorder::Width)));
    }
    // This order is the left-to-right order that fitToWindow relies on.
    for (Button kind : {Minimise, Close})
        if (buttons & kind)
            buttons_.push_back(new CaptionButton(this, kind));
    // Later resizes arrive through the filter; the first layout has to be made by hand.
    window->installEventFilter(this);
    fitToWindow();
    raise();
}

void DrawnTitleBar::fitToWindow() {
    const QWidget* w = parentWidget();
    const int width = std::max(0, w->width() - 2 * inset_);
    setGeometry(inset_, inset_, width, Height);
    client_->setGeometry(inset_, inset_ + Height, width,
                         std::max(0, w->height() - 2 * inset_ - Height));
    int left = width;
    // Placed from the right end backwards: in a strip 200 wide, Close lands at 200 - 18 = 182 and
    // Minimise at 164, both 2 pixels from the top.
    for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {
        left -= ButtonGap + ButtonSize.width();
        (*it)->move(left, (Height - ButtonSize.height()) / 2);
    }
}

// The window already has its new size when the filter sees the resize, and the event is passed on
// to it afterwards.
bool DrawnTitleBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget()) {
        switch (event->type()) {
        case QEvent::Resize:
            fitToWindow();
            break;
        case QEvent::WindowTitleChange:
        case QEvent::ActivationChange:
            update();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DrawnTitleBar::paintEvent(QPaintEvent*) {
    const bool active = window()->isActiveWindow();
    QPainter p(this);
    p.fillRect(rect(), active ? ActiveStrip : InactiveStrip);
    p.setFont(captionFont());
    p.setPen(active ? ActiveText : InactiveText);
    p.drawText(captionRoom(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               window()->windowTitle());
}

// With a plain border, a width of 200 and two buttons this is 200 - 6 - 36 = 158 pixels from x =
// 3, ending 3 pixels before the first button at 164.
QRect DrawnTitleBar::captionRoom() const {
    // By the window's width: the strip itself follows it only once the window is shown.
    const int buttons = static_cast<int>(buttons_.size()) * (ButtonGap + ButtonSize.width());
    return QRect(TextInset, 0,
                 std::max(0, parentWidget()->width() - 2 * inset_ - 2 * TextInset - buttons),
                 Height);
}

// Worked out afresh on every call, so a new title or width needs no stored font reset.
QFont DrawnTitleBar::captionFont() const {
    QFont font("System");
    font.setPointSizeF(9);
    font.setBold(true);
    return FittedFont(font, window()->windowTitle(), captionRoom().size());
}

void DrawnTitleBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // A window manager that offers it moves the window from the press on, as its own title
    // bars do; without one the window follows the pointer once it has left the drag distance.
    QWindow* handle = window()->windowHandle();
    // pressed_ stays false here, so mouseMoveEvent does not move the window as well.
    if (handle && handle->startSystemMove())
        return;
    pressed_ = true;
    moving_ = false;
    pressedAt_ = event->globalPosition().toPoint();
    windowFrom_ = window()->pos();
}

void DrawnTitleBar::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_ || !(event->buttons() & Qt::LeftButton))
        return;
    // Global positions are used because the strip moves along with the window. Pressed at
    // (500,300) with the window at (400,290), a pointer at (520,305) puts the window at (420,295).
    const QPoint delta = event->globalPosition().toPoint() - pressedAt_;
    // Once moving_ is set the distance no longer counts, so the window can also be dragged back
    // close to its start.
    if (!moving_ && delta.manhattanLength() < QApplication::startDragDistance())
        return;
    moving_ = true;
    window()->move(windowFrom_ + delta);
}

void DrawnTitleBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = moving_ = false;
}

QWidget* ClientArea(QWidget* window) {
    DrawnTitleBar* bar = titleBarOf(window);
    return bar ? bar->client() : window;
}

int DrawnTitleHeight(const QWidget* window) {
    return titleBarOf(window) ? DrawnTitleBar::Height : 0;
}

} // namespace lumika
