#include "main/clock/management_panel.h"

#include "main/panel_chain.h"
#include "ui/fitted_font.h"
#include "ui/mouse_target.h"

namespace lumika {
namespace {

// Each control at its place in the panel chain, whose management panel shows them.
PictureBox* icon(QWidget* parent, PanelControl control, const Picture& picture) {
    const PanelPoint at = PlaceOf(control);
    auto* p = new PictureBox(parent);
    p->setObjectName(FormNameOf(control));
    p->setGeometry(at.x, at.y, 32, 32);
    p->setPicture(picture);
    p->hide();
    return p;
}

QLabel* label(QWidget* parent, PanelControl control, int height) {
    const PanelPoint at = PlaceOf(control);
    auto* l = new QLabel(parent);
    l->setObjectName(FormNameOf(control));
    l->setGeometry(at.x, at.y, 32, height);
    l->setTextFormat(Qt::PlainText);
    l->hide();
    return l;
}

// `widest`: the widest text it shows, which is drawn whole.
void fit(QLabel* label, const char* widest) {
    label->setFont(FittedFont(QFont("標準明朝", 9), QString::fromUtf8(widest), label->size()));
}

} // namespace

ManagementPanel::ManagementPanel(QWidget* picture, PictureStore& pictures, TimedExit& exit)
    : exit_(exit) {
    image13_ = icon(picture, PanelControl::ExitIcon, pictures.load("WINEXIT.PNG"));
    image14_ = icon(picture, PanelControl::RestartIcon, pictures.load("RESTART.PNG"));
    // The star's line of text is taller than the 12 pixels to the time above it: it takes
    // the room down to the picture's bottom edge, so "P☆" is drawn whole.
    label8_ = label(picture, PanelControl::ExitTime, 13);
    label9_ = label(picture, PanelControl::ExitStar, 19);

    auto* exitMouse = new MouseTarget(image13_, MouseTarget::Dip::Yes);
    exitMouse->onRelease = [this](Qt::MouseButton b) { image13Released(b); };
    auto* restartMouse = new MouseTarget(image14_, MouseTarget::Dip::Yes);
    restartMouse->onRelease = [this](Qt::MouseButton b) { image14Released(b); };
    auto* starMouse = new MouseTarget(label9_);
    starMouse->onRelease = [this](Qt::MouseButton b) { label9Released(b); };
}

ManagementPanel::~ManagementPanel() {
    // The controls call back into this object; they go with it unless the picture went first.
    for (QWidget* w : controls())
        delete w;
}

std::array<QWidget*, 4> ManagementPanel::controls() const {
    return {image13_, image14_, label8_, label9_};
}

void ManagementPanel::setVisible(bool on) {
    // Fitting tries size after size of the face: done when the texts are first shown, not
    // before her first frame.
    if (on && !fitted_ && label8_ && label9_) {
        fit(label8_, "00:00");
        fit(label9_, "P★");
        fitted_ = true;
    }
    for (QWidget* w : controls())
        w->setVisible(on);
}

void ManagementPanel::refresh() {
    label8_->setText(QString::fromStdString(exit_.timeLabel()));
    label9_->setText(QString::fromStdString(exit_.starLabel()));
}

void ManagementPanel::image13Released(Qt::MouseButton button) {
    exit_.exitIconReleased(button == Qt::LeftButton);
    refresh();
}

void ManagementPanel::image14Released(Qt::MouseButton) {
    exit_.restartIconReleased();
    refresh();
}

void ManagementPanel::label9Released(Qt::MouseButton button) {
    if (button != Qt::LeftButton)
        return; // a click is the left button
    exit_.starClicked();
    refresh();
}

} // namespace lumika
