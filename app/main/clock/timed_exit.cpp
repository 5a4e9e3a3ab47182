#include "main/clock/timed_exit.h"

#include "core/password.h"
#include "core/time_of_day.h"
#include "main/clock/missed_calls.h"

namespace lumika {
namespace {

constexpr const char* SevenBreaks = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
constexpr const char* PasswordTitle = "Windows の終了パスワード";

} // namespace

std::string ExitTimePrompt() {
    return std::string("Windows 終了時間入力") + SevenBreaks +
           "Windowsを強制終了\r\n強制終了させたい\r\n時間を設定して下さい。\r\n時間設定　hh:mm";
}

std::string PasswordPrompt(const char* head, const char* line2, const char* line3) {
    return std::string(head) + SevenBreaks + "Windowsを強制終了\r\n" + line2 + "\r\n" + line3;
}

std::string SessionRefusedMessage(SessionEnd how, const Error& error) {
    std::string text = how == SessionEnd::PowerOff ? "システムが終了を許可しませんでした。"
                                                   : "システムがリスタートを許可しませんでした。";
    text += "\n\n";
    switch (error.code) {
    case SessionNoService:
        text += "終了を受け付けるシステムのサービスに接続できません。";
        break;
    case SessionDenied:
        text += "この操作をする権限がありません。";
        break;
    case SessionInhibited:
        text += "ほかのプログラムが終了を止めています。";
        break;
    case SessionBusy:
        text += "すでに別の終了やスリープの処理が進んでいます。";
        break;
    case SessionNoAnswer:
        text += "システムから返事がありませんでした。";
        break;
    // Only a code without a wording of its own adds the error's message, in brackets on a new
    // line.
    default:
        text += "理由は分かりません。";
        if (!error.message.empty())
            text += "\n（" + error.message + "）";
        break;
    }
    return text + "\n\nこのまま動き続けます。";
}

// The timer works as a one-shot: its handler switches it off before opening the box, so it does
// not fire again while the box waits for an answer. endSession must fill refusal_ before enabling
// it, because the handler reads the text from there.
TimedExit::TimedExit(Services& services, ClockHooks& hooks)
    : services_(services), hooks_(hooks), tellRefusal_(services.scheduler.createTimer(1, [this] {
          tellRefusal_->setEnabled(false);
          services_.dialogs.messageBox(refusal_, Box::OkOnly | Box::Exclamation,
                                       SessionRefusedTitle);
      })) {}

struct TimedExit::Hold {
    explicit Hold(TimedExit& exit) : exit_(exit) { exit_.hold(); }
    ~Hold() { exit_.release(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    TimedExit& exit_;
};

void TimedExit::check(const DateTime& now) {
    const std::string& end = services_.state.TimerEnd;
    if (end.empty() || held_ > 0)
        return;
    const auto set = ParseTimeOfDay(end);
    if (!set)
        return; // an unreadable time never fires
    // Hours and minutes only, so a time set with seconds is not tried again within its minute.
    const int nowMinute = now.hour * 60 + now.minute;
    const int setMinute = set->hour * 60 + set->minute;
    if (nowMinute == setMinute) {
        if (!done_)
            fire();
    } else if (nowMinute < setMinute) {
        done_ = false;
    }
}

void TimedExit::fire() {
    done_ = true;
    endSession(SessionEnd::PowerOff, "OTUTOME.WAV",
               [this] { services_.voice.PlayVoice("OK!.WAV"); });
}

void TimedExit::hold() {
    if (held_++ > 0)
        return;
    heldSinceMs_ = CivilMs(services_.clock.now());
    heldEnd_ = services_.state.TimerEnd;
}

void TimedExit::release() {
    if (--held_ > 0)
        return;
    const std::string& end = services_.state.TimerEnd;
    const auto set = ParseTimeOfDay(heldEnd_);
    // Its minute reached into the time the boxes were open, whole or in part.
    const bool came = set && LastDailyMomentIn({heldSinceMs_, CivilMs(services_.clock.now())},
                                               TimeOfDay{set->hour, set->minute, 0}, 60000,
                                               [](const DateTime&) { return true; });
    if (came && !done_ && end == heldEnd_)
        fire();
    changed(); // the checks are timed again for whatever the answers left
}

void TimedExit::addDue(NextDue& due, const DateTime& now) const {
    if (held_ > 0)
        return; // decided again when the boxes close
    const auto set = ParseTimeOfDay(services_.state.TimerEnd);
    if (!set)
        return;
    if (!done_ && now.hour == set->hour && now.minute == set->minute)
        due.at(CivilMs(now)); // set for the minute that is running
    else
        due.atTimeOfDay(set->hour, set->minute);
}

bool TimedExit::set() const {
    // The password counts by itself because timeLabel_ may still be empty when a locked time comes
    // from the saved state; blinkStar then fills the label.
    return !services_.state.TimerPassword.empty() || !timeLabel_.empty();
}

void TimedExit::changed() {
    if (onChange)
        onChange();
}

void TimedExit::blinkStar() {
    const SharedState& s = services_.state;
    if (!s.TimerPassword.empty()) {
        // The label is copied again at each blink; the first five characters of the stored
        // "hh:mm:ss" are its "hh:mm".
        timeLabel_.assign(s.TimerEnd, 0, 5);
        // Any text other than "P☆" becomes "P☆", so a star left over from the unlocked state
        // changes to the locked form at the next blink.
        starLabel_ = starLabel_ == "P☆" ? "P★" : "P☆";
    } else if (timeLabel_.empty()) {
        starLabel_.clear();
    } else {
        starLabel_ = starLabel_ == " ☆" ? " ★" : " ☆";
    }
}

void TimedExit::endSession(SessionEnd how, const char* clip, std::function<void()> refused) {
    if (ending_)
        return; // the answer to the request that waits decides
    if (hooks_.prepareExit)
        hooks_.prepareExit(); // the settings are safe whatever the system answers
    services_.voice.PlayVoice(clip);
    ending_ = true;
    services_.system.endSession(how, [this, alive = std::weak_ptr<char>(life_), how,
                                      refused = std::move(refused)](const Status& answer) {
        if (alive.expired())
            return;
        ending_ = false;
        if (answer) {
            if (hooks_.quit)
                hooks_.quit();
            return;
        }
        // Refused: the windows were left open, so the program simply goes on.
        refusal_ = SessionRefusedMessage(how, answer.error());
        tellRefusal_->setEnabled(true);
        refused();
    });
}

void TimedExit::exitIconReleased(bool leftButton) {
    Voice& voice = services_.voice;
    const auto sayOk = [&voice] { voice.PlayVoice("OK!.WAV"); };
    if (leftButton) {
        voice.PlayVoice("HAIT.WAV");
        const int answer = services_.dialogs.messageBox(
            "Windows を終了してもいいですか？\n", Box::YesNo | Box::Question, "Windows の終了確認");
        if (answer == Box::Yes)
            endSession(SessionEnd::PowerOff, "OTUTOME.WAV", sayOk);
        else
            sayOk();
        return;
    }
    const Hold hold(*this);
    voice.PlayVoice("HAIT.WAV");
    if (!services_.state.TimerPassword.empty()) {
        services_.dialogs.messageBox("パスワードが設定してあります。", Box::OkOnly, "");
        starClicked();
        return;
    }
    enterTime();
}

void TimedExit::restartIconReleased() {
    Voice& voice = services_.voice;
    const auto sayOk = [&voice] { voice.PlayVoice("OK!.WAV"); };
    voice.PlayVoice("HAIT.WAV");
    const int answer =
        services_.dialogs.messageBox("Windows をリスタートしてもいいですか？\n",
                                     Box::YesNo | Box::Question, "Windows リスタート の確認");
    if (answer == Box::Yes)
        endSession(SessionEnd::Reboot, "WAKARI.WAV", sayOk);
    else
        sayOk();
}

void TimedExit::enterTime() {
    std::string& end = services_.state.TimerEnd;
    // The default is only offered: until the box is answered nothing is set, and the check
    // does not act, not even on a time set before.
    const std::string offered = end.empty() ? HourMinuteText(services_.clock.now()) : end;
    const Hold hold(*this);
    const auto answer =
        services_.dialogs.inputBox({ExitTimePrompt(), "Windows の終了時間", offered, false});
    end = answer.value_or("");
    // Without a readable time there is no timed exit, so the panel shows none either.
    timeLabel_.clear();
    starLabel_.clear();
    if (!end.empty()) {
        if (const auto t = ParseTimeOfDay(end)) {
            end = TimeOfDayText(*t);
            timeLabel_ = HourMinuteOf(*t);
            starLabel_ = " ☆";
        } else { // the text stays as the next default and never fires
            services_.dialogs.messageBox(InvalidTimeMessage, Box::OkOnly, "");
        }
    }
    changed();
}

void TimedExit::cancel() {
    services_.state.TimerPassword.clear();
    services_.state.TimerEnd.clear();
    timeLabel_.clear();
    starLabel_.clear();
    changed();
}

std::string TimedExit::askPassword(const char* title, const std::string& prompt) {
    return services_.dialogs.inputBox({prompt, title, "", true}).value_or("");
}

void TimedExit::lockWithPassword() {
    const std::string first =
        askPassword(PasswordTitle, PasswordPrompt("Windows 終了ﾊﾟｽﾜｰﾄﾞ", "させたい設定時間の",
                                                  "ﾊﾟｽﾜｰﾄﾞを設定して下さい。"));
    if (first.empty())
        return;
    const std::string second = askPassword(
        "パスワードの再確認",
        PasswordPrompt("Windows 終了ﾊﾟｽﾜｰﾄﾞ確認", "させたい設定時間の", "ﾊﾟｽﾜｰﾄﾞを再確認します。"));
    // A cancelled second box returns an empty text, which cannot equal the first since that is not
    // empty here, so it counts as a mismatch and no password is stored.
    if (second != first) {
        services_.dialogs.messageBox("パスワードが合いません、解除します。", Box::OkOnly, "");
        return;
    }
    services_.state.TimerPassword = HashPassword(first); // never kept in clear
    changed();
}

void TimedExit::starClicked() {
    const Hold hold(*this);
    services_.voice.PlayVoice("HAIT.WAV");
    if (services_.state.TimerPassword.empty()) {
        const int answer = services_.dialogs.messageBox(
            "時限Windows 終了を解除しますか？\nパスワードモードヘ移行しますか？\n\n"
            "解除　    　ﾊﾟｽﾜｰﾄﾞﾓｰﾄﾞ",
            Box::YesNoCancel | Box::Question, "時限Windows 終了 の確認");
        services_.voice.PlayVoice("OK!.WAV");
        if (answer == Box::Yes)
            cancel();
        else if (answer == Box::No)
            lockWithPassword();
        return;
    }
    const std::string typed =
        askPassword(PasswordTitle, PasswordPrompt("Windows 終了ﾊﾟｽﾜｰﾄﾞ", "設定時間、解除用の",
                                                  "ﾊﾟｽﾜｰﾄﾞを設定して下さい。"));
    if (!typed.empty() && PasswordMatches(services_.state.TimerPassword, typed))
        cancel();
}

} // namespace lumika
