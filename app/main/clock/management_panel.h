#pragma once
// The management panel's controls on the character picture: the exit icon Image13, the
// restart icon Image14, the timed exit's time Label8 and its star Label9.

#include "main/clock/timed_exit.h"
#include "ui/picture.h"

#include <QLabel>
#include <QPointer>

#include <array>

namespace lumika {

class ManagementPanel {
public:
    ManagementPanel(QWidget* picture, PictureStore& pictures, TimedExit& exit);
    ~ManagementPanel();
    ManagementPanel(const ManagementPanel&) = delete;
    ManagementPanel& operator=(const ManagementPanel&) = delete;

    void setVisible(bool on);
    // Shows the time and star texts the timed exit holds now.
    void refresh();

    void image13Released(Qt::MouseButton button);
    void image14Released(Qt::MouseButton button);
    void label9Released(Qt::MouseButton button);

    PictureBox* Image13() const { return image13_; }
    PictureBox* Image14() const { return image14_; }
    QLabel* Label8() const { return label8_; }
    QLabel* Label9() const { return label9_; }

private:
    std::array<QWidget*, 4> controls() const; // null for any the picture already destroyed

    TimedExit& exit_;
    QPointer<PictureBox> image13_, image14_;
    QPointer<QLabel> label8_, label9_;
    bool fitted_ = false; // the texts' font, fitted when they are first shown
};

} // namespace lumika
