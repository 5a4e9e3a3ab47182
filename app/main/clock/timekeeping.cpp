#include "main/clock/timekeeping.h"

#include "main/clock/say_number.h"

namespace lumika {

Timekeeping::Timekeeping(QWidget* picture, Services& services, Popups& popups,
                         PictureStore& pictures, ClockHooks hooks)
    : services_(services), hooks_(std::move(hooks)), alarm_(services, popups),
      exit_(services, hooks_), checks_(services, popups, exit_, alarm_),
      face_(picture, services, pictures, alarm_), panel_(picture, pictures, exit_),
      timer8_(services.scheduler.createTimer(500, [this] { timer8Tick(); })) {
    timer8_->setEnabled(true);
    exit_.blinkStar(); // a time restored with its password shows at once
    panel_.refresh();
}

void Timekeeping::timer8Tick() {
    checks_.run();
    panel_.refresh();
}

void Timekeeping::speakPercent(int percent) {
    for (const std::string& clip : SayPercent(percent))
        services_.voice.PlayVoice(clip);
}

} // namespace lumika
