#include "main/clock/alarm.h"

#include "main/clock/time_entry.h"

namespace lumika {

std::string AlarmPrompt() {
    return "アラーム時間入力\r\n\r\n\r\n\r\n\r\n"
           "ベルが鳴ります、呼び出しの時間を設定して下さい。\r\n\r\n\r\n\r\n"
           "時間設定　hh:mm";
}

void AlarmClock::enter() {
    std::string& text = services_.state.AlarmTime;
    if (text.empty())
        text = HourMinuteText(services_.clock.now());
    const auto answer = services_.dialogs.inputBox({AlarmPrompt(), AlarmTitle, text, false});
    text = answer.value_or("");
    at_.reset();
    if (text.empty())
        return;
    const auto t = ParseTimeOfDay(text);
    if (!t) {
        services_.dialogs.messageBox(InvalidTimeMessage, Box::OkOnly, "");
        return; // the text stays as the next default
    }
    at_ = t->seconds();
    rung_ = false; // a new alarm rings even when its time has already passed today
}

void AlarmClock::check(const DateTime& now) {
    if (!at_)
        return;
    const int seconds = (now.hour * 60 + now.minute) * 60 + now.second;
    if (seconds >= *at_ && !rung_) {
        rung_ = true;
        if (services_.state.settings.on(14))
            for (int i = 0; i < 3; ++i)
                services_.voice.PlayWaveFile(services_.state.AlarmSoundPath);
        popups_.showAlarm();
    } else if (seconds < *at_) {
        rung_ = false;
    }
}

} // namespace lumika
