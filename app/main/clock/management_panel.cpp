#include "main/clock/management_panel.h"

#include "ui/fitted_font.h"
#include "ui/mouse_target.h"

namespace lumika {
namespace {

PictureBox* icon(QWidget* parent, const char* name, const Picture& picture, int x, int y) {
    auto* p = new PictureBox(parent);
    p->setObjectName(name);
    p->setGeometry(x, y, 32, 32);
    p->setPicture(picture);
    p->hide();
    return p;
}

QLabel* label(QWidget* parent, const char* name, int x, int y, int height) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(x, y, 32, height);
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
    image13_ = icon(picture, "Image13", pictures.load("WINEXIT.PNG"), 32, 96);
    image14_ = icon(picture, "Image14", pictures.load("RESTART.PNG"), 80, 96);
    // The star's line of text is taller than the 12 pixels to the time above it: it takes
    // the room down to the picture's bottom edge, so "P☆" is drawn whole.
    label8_ = label(picture, "Label8", 0, 98, 13);
    label9_ = label(picture, "Label9", 0, 110, 19);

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
