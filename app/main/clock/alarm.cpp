#include "main/clock/alarm.h"

#include "core/time_of_day.h"

namespace lumika {

std::string AlarmPrompt() {
    return "アラーム時間入力\r\n\r\n\r\n\r\n\r\n"
           "ベルが鳴ります、呼び出しの時間を設定して下さい。\r\n\r\n\r\n\r\n"
           "時間設定　hh:mm";
}

void AlarmClock::enter() {
    std::string& text = services_.state.AlarmTime;
    // The default is only offered: nothing changes until the box is answered.
    const std::string offered = text.empty() ? HourMinuteText(services_.clock.now()) : text;
    const auto answer = services_.dialogs.inputBox({AlarmPrompt(), AlarmTitle, offered, false});
    text = answer.value_or("");
    at_.reset();
    rungOn_.clear(); // a new alarm rings even when its time has already passed today
    if (!text.empty()) {
        if (const auto t = ParseTimeOfDay(text))
            at_ = t->seconds();
        else // the text stays as the next default
            services_.dialogs.messageBox(InvalidTimeMessage, Box::OkOnly, "");
    }
    if (onChange)
        onChange();
}

void AlarmClock::ring(const DateTime& day, bool withSound) {
    rungOn_ = DateText(day);
    if (withSound && services_.state.settings.popupSound())
        for (int i = 0; i < 3; ++i)
            services_.voice.PlayWaveFile(services_.state.soundPath(PopupKind::Alarm));
    popups_.show(PopupKind::Alarm);
}

void AlarmClock::check(const DateTime& now) {
    if (!at_)
        return;
    const int seconds = (now.hour * 60 + now.minute) * 60 + now.second;
    if (seconds >= *at_ && rungOn_ != DateText(now))
        ring(now, true);
}

bool AlarmClock::catchUp(const SkippedSpan& span) {
    if (!at_)
        return false;
    const TimeOfDay t{*at_ / 3600, *at_ / 60 % 60, *at_ % 60};
    // Only a day after the one it last rang for ("yyyy-mm-dd" sorts as the days do).
    const auto moment = LastDailyMomentIn(
        span, t, 0, [this](const DateTime& day) { return DateText(day) > rungOn_; });
    if (!moment)
        return false;
    ring(*moment, false);
    return true;
}

void AlarmClock::addDue(NextDue& due, const DateTime& now) const {
    if (!at_)
        return;
    const int seconds = (now.hour * 60 + now.minute) * 60 + now.second;
    if (seconds >= *at_ && rungOn_ != DateText(now))
        due.at(CivilMs(now)); // set in the past: rings at once
    else
        due.atTimeOfDay(*at_ * 1000LL);
}

} // namespace lumika
