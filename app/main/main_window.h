#pragma once
// Form1, the character window: the girl's picture, cut from the frame strip, in a small window
// whose caption is her name.

#include "core/services.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <functional>

namespace lumika {

// The frame strip: 6 rows × 5 columns of 132 × 132 cells, numbered row by row.
inline constexpr const char* CharacterFramesFile = "FRAMES.BMP";
inline constexpr int FrameCell = 132;

class MainWindow : public Form {
public:
    static constexpr const char* Name = "Form1";

    MainWindow(Forms& forms, Services& services, PictureStore& pictures);

    // Shows cell n of the frame strip on the character picture.
    void ShowFrame(int n);
    int currentFrame() const { return frame_; }

    // The compact client area: 121 × 129 pixels, or the character picture's size with SET_4.
    void SetCompactSize();

    bool isNormalState() const;

    // Run when the window is closed by any means (window manager, Alt+F4, session end).
    std::function<void()> onClose;

    PictureBox* Picture1 = nullptr;
    int LowResourceThreshold = 20;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Services& services_;
    PictureStore& pictures_;
    int frame_ = -1;
};

} // namespace lumika
