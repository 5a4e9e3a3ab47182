#pragma once
// The notification pop-ups (Form3 … Form6): a message, mice walking along the bottom, a sound
// on/off icon and an OK button. They chirp now and then while open and, with TS9 on, close
// themselves 59 s after opening. Every close sets CurrentCallIndex back to 0.

#include "core/services.h"
#include "settings/popup_kinds.h"
#include "settings/popup_walk.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <memory>

class QLabel;
class QPushButton;

namespace lumika {

class PopupWindow : public Form {
public:
    PopupWindow(Forms& forms, Services& services, PictureStore& pictures, PopupKind kind);
    ~PopupWindow() override;

    void onLoad() override;
    void onUnload() override;

    PopupKind kind() const { return kind_; }
    const PopupWalk& walk() const { return walk_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void placeWindow();
    Picture pictureOf(Pose pose);
    bool soundOff() const;
    void setSoundOff(bool off);
    void step();
    void closePopup();

    Services& services_;
    PictureStore& pictures_;
    const PopupKind kind_;
    const PopupLook& look_;
    PopupWalk walk_{1};

    QLabel* message_ = nullptr;
    PictureBox* walker_ = nullptr;
    PictureBox* follower_ = nullptr;
    QPushButton* ok_ = nullptr;
    PictureBox* soundOnIcon_ = nullptr;
    PictureBox* soundOffIcon_ = nullptr;
    std::unique_ptr<Timer> stepTimer_;  // Timer1
    std::unique_ptr<Timer> closeTimer_; // Timer2
};

} // namespace lumika
