#pragma once
// The CD player control: six small buttons (previous, next, play, pause, stop, eject) bound to
// the CD drive. Each button is enabled when it would do something, or when a click has to say
// why it cannot (no drive, no disc); while the disc plays the control looks at the drive once
// a second, and never waits for it.

#include "cd_rules.h"
#include "core/services.h"

#include <QWidget>
#include <array>
#include <memory>

namespace lumika {

class GlyphButton;

class CdControl : public QWidget {
public:
    static constexpr int Width = 106, Height = 22;

    CdControl(CdAudio& audio, Services& services, QWidget* parent = nullptr);
    ~CdControl() override;

    // The device toggle beside the control: sends "Open" or "CLOSE" and answers the toggle's
    // new caption ("♯" after opening, "♪" after closing).
    QString toggleDevice();
    // Shows the drive's state afresh (the main window calls it when activated).
    void refresh();
    // What a click on `button` does.
    void press(CdButton button);

    GlyphButton* button(CdButton b) const { return buttons_[static_cast<std::size_t>(b)]; }

protected:
    // The drive is looked at when the player is shown, not while her first frame is built.
    void showEvent(QShowEvent* event) override;

private:
    bool refused(const std::string& why); // tells it; true when there was something to tell

    CdAudio& audio_;
    Dialogs& dialogs_;
    std::array<GlyphButton*, AllCdButtons.size()> buttons_{};
    std::unique_ptr<Timer> poll_; // the status update, every 1000 ms while playing
    DeviceCommand last_ = DeviceCommand::None;
};

} // namespace lumika
