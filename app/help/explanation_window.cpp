/*
 * Builds a small frameless window in two stages: the constructor makes the heading row, which is
 * the same for every panel state, and onLoad reads the state and adds the matching panel below it.
 * buildPanel fills that panel in stacking order, picture first, then captions, then the leader
 * lines on top. The state is copied once, so the window goes on explaining the state it was opened
 * for even if the shared one changes. placeWindow sizes and centres the window at load and again
 * at the first show.
 */
#include "help/explanation_window.h"

#include "help/caption_wrap.h"
#include "help/explanation_panels.h"
#include "ui/on_click.h"
#include "ui/stacking.h"
#include "ui/window_look.h"
#include "ui/window_ops.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace lumika {
namespace {

const QColor Cyan(0, 255, 255);

// The switch has no default, so a compiler with switch warnings on can point out an Ink added
// without a colour. Black, like a value outside the enum, ends at the return below.
QColor colourOf(Ink ink) {
    switch (ink) {
    case Ink::Blue:
        return {0, 0, 255};
    case Ink::Magenta:
        return {255, 0, 255};
    case Ink::Red:
        return {255, 0, 0};
    case Ink::Black:
        break;
    }
    return Qt::black;
}

QRect rectOf(const PanelBox& b) {
    return {b.left, b.top, b.width, b.height};
}

// The thin black leader lines, drawn over the picture and the captions; clicks go through.
class LeaderLines : public QWidget {
public:
    // The segments are worked out once here, in the panel's coordinates, so a repaint only draws
    // the stored list.
    LeaderLines(QWidget* parent, const ExplanationPanel& panel) : QWidget(parent) {
        setObjectName("LeaderLines");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        for (const Leader& l : panel.leaders)
            for (const Segment& s : LeaderSegments(panel, l))
                lines_.append(QLine(s.from.x, s.from.y, s.to.x, s.to.y));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1));
        p.drawLines(lines_);
    }

private:
    QList<QLine> lines_;
};

QPushButton* button(QWidget* parent, const char* name, const char* caption, const QFont& font,
                    int left, int width) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    b->setFont(font);
    MoveTwips(b, left, 120, width, 405);
    return b;
}

} // namespace

ExplanationWindow::ExplanationWindow(Forms& forms, const SharedState& state, PictureStore& pictures,
                                     HelpHooks& hooks)
    : Form(Name, forms), state_(state), hooks_(hooks) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    StackAboveCharacter(this);
    setWindowTitle("機能説明");
    SetBackground(this, Cyan);

    auto* mouse = new PictureBox(this);
    mouse->setObjectName("Image1");
    MoveTwips(mouse, 30, 60);
    mouse->resize(32, 32);
    mouse->setPicture(pictures.load("MOUSE.PNG"));

    auto* heading = new QLabel("機能説明", this);
    heading->setObjectName("Label1");
    heading->setFont(FaceFont("標準明朝", 13.5));
    SetTextColour(heading, colourOf(Ink::Magenta));
    MoveTwips(heading, 510, 210);
    heading->adjustSize();

    // Each button starts 45 twips after the one before it ends: 1650 + 885 = 2535, then 2580; 2580
    // + 795 = 3375, then 3420. Widening one means shifting those to its right.
    QPushButton* cancel =
        button(this, "Command1", "ｷｬﾝｾﾙ", FaceFont("System", 13.5, true), 1650, 885);
    // this-> is needed here: the constructor's parameter forms hides the member function of that
    // name.
    connect(cancel, &QPushButton::clicked, this, [this] { this->forms().unload(formName()); });
    QPushButton* manual =
        button(this, "Command3", "説明", FaceFont("標準明朝", 12, true), 2580, 795);
    connect(manual, &QPushButton::clicked, this, [this] { this->forms().show(FormName::Help); });
    QPushButton* version =
        button(this, "Command2", "Ver.no", FaceFont("標準明朝", 9.75), 3420, 675);
    connect(version, &QPushButton::clicked, this, [this] { this->forms().show(FormName::About); });
}

void ExplanationWindow::onLoad() {
    panelState_ = state_.PanelState;
    if (const ExplanationPanel* panel = PanelForState(panelState_))
        buildPanel(*panel);
    placeWindow();
}

// Adds a new box without removing an earlier one, so it counts on onLoad running once for each
// window.
void ExplanationWindow::buildPanel(const ExplanationPanel& panel) {
    panel_ = new QGroupBox(QString::fromUtf8(panel.title), this);
    panel_->setObjectName("Panel");
    SetBackground(panel_, Cyan);
    SetTextColour(panel_, colourOf(Ink::Blue));
    panel_->setGeometry(0, PanelTop, PanelWidth, PanelHeight);

    const QPixmap shot = hooks_.panelPicture(panel.state);
    if (!shot.isNull()) {
        auto* picture = new PictureBox(panel_);
        picture->setObjectName("PanelPicture");
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setGeometry(rectOf(panel.pictureBox()));
        picture->setPicture(Picture::fromPixmap(shot));
        OnClick(picture, [this] { forms().unload(formName()); });
    }
    int n = 0;
    for (const PanelCaption& c : panel.captions) {
        auto* label = new QLabel(panel_);
        label->setObjectName(QString("Caption%1").arg(n++));
        // A caption with defaultFont keeps the font it inherits from the group box.
        if (!c.defaultFont)
            label->setFont(FaceFont("標準明朝", c.points));
        SetTextColour(label, colourOf(c.ink));
        label->setAlignment(c.centred ? Qt::AlignHCenter | Qt::AlignTop
                                      : Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(rectOf(c.box));
        // The order matters: the font has to be set before its metrics are taken, and the geometry
        // before contentsRect can give the width to wrap to.
        const QFontMetrics metrics = label->fontMetrics();
        label->setText(WrapCaption(QString::fromUtf8(c.text), label->contentsRect().width(),
                                   [&](const QString& s) { return metrics.horizontalAdvance(s); })
                           .join('\n'));
    }
    // Lines that would point at nothing are left out with the picture.
    if (!shot.isNull()) {
        // Made after the captions, because a later sibling lies above earlier ones. It covers the
        // whole panel from 0, 0, so the segments' panel coordinates hold unchanged.
        auto* lines = new LeaderLines(panel_, panel);
        lines->setGeometry(0, 0, PanelWidth, PanelHeight);
    }
}

void ExplanationWindow::placeWindow() {
    setFixedSize(PixelsX(TwipsX(Width)), PixelsY(TwipsY(Height))); // borderless: outer = client
    CentreOnScreen(this);
}

void ExplanationWindow::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // Only the first show centres the window; a later one leaves it where it is.
    if (!placed_) {
        placed_ = true;
        placeWindow(); // again, on the screen it is shown on
    }
}

} // namespace lumika
