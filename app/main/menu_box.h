#pragma once
// The character window's pop-up menu (Picture11): the current frame as its background, the
// green highlight (Shape2) and the menu text (Label11), whose mouse events go to the window
// that watches it.

#include "ui/picture.h"
#include "ui/rounded_plate.h"

class QObject;
class QWidget;

namespace lumika {

class MenuBox {
public:
    // `textEvents` watches the menu text's events.
    MenuBox(QWidget* parent, QObject* textEvents);

    void show(); // above every other control of the picture
    void hide();
    void setPicture(const Picture& frame);
    // The highlight follows a pointer at y twips of the menu text, except between the bands.
    void highlightFor(int yTwips);

    QWidget* box() const;
    const QObject* text() const { return text_; }

private:
    PictureBox* box_;
    RoundedPlate* highlight_;
    QWidget* text_;
};

} // namespace lumika
