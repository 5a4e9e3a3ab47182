#pragma once
// Ending or restarting the session from the management panel, at once or at a set time, and
// the password that locks the set time. The panel's time label (Label8) and blinking star
// (Label9) are kept here as texts; the panel widgets show them.

#include "core/services.h"
#include "main/clock/clock_hooks.h"
#include "main/clock/due_times.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace lumika {

class TimedExit {
public:
    TimedExit(Services& services, ClockHooks& hooks);

    // The periodic check: at the set minute the session is ended, once; a refusal is not
    // retried within that minute. Nothing happens while the time is being asked for.
    void check(const DateTime& now);
    // When the check can next change anything.
    void addDue(NextDue& due, const DateTime& now) const;

    // One blink of the star: " ☆"/" ★" while a time is shown, "P☆"/"P★" while the password
    // locks it (then the time label follows the set time).
    void blinkStar();
    // Whether the star has anything to blink for.
    bool set() const;

    // Image13: the left button ends the session after asking; another button sets the time
    // (or, when locked, asks for the password as the star does).
    void exitIconReleased(bool leftButton);
    // Image14: restarts the session after asking.
    void restartIconReleased();
    // Label9: cancels the timed exit, or locks it with a password, or unlocks it.
    void starClicked();

    const std::string& timeLabel() const { return timeLabel_; }
    const std::string& starLabel() const { return starLabel_; }
    bool done() const { return done_; }

    // Called when the set time or its password changed.
    std::function<void()> onChange;

private:
    // Saves, speaks `clip`, asks the system; once it agrees the program closes its windows and
    // quits. A refusal is told in a message box and leaves every window as it was. True when
    // the session is ending.
    // `tellLater`: the refusal is shown from a timer of its own, so that a box nobody answers
    // (the timed exit fires while the user is away) holds up no other check.
    bool endSession(SessionEnd how, const char* clip, bool tellLater = false);
    void changed();
    void enterTime();
    void cancel();
    void lockWithPassword();
    // A masked password box; empty when cancelled or left empty.
    std::string askPassword(const char* title, const std::string& prompt);

    Services& services_;
    ClockHooks& hooks_;
    bool done_ = false;   // TimedExitDone: the session end was started for the set minute
    bool asking_ = false; // the exit-time box is open: its default is no answer yet
    std::string refusal_; // the refusal still to be told
    std::unique_ptr<Timer> tellRefusal_;
    std::string timeLabel_, starLabel_;
};

// The prompts of the exit-time box and the three password boxes (line breaks CR LF).
std::string ExitTimePrompt();
// Why the system did not end or restart the session, in plain words.
std::string SessionRefusedMessage(SessionEnd how, const Error& error);
inline constexpr const char* SessionRefusedTitle = "注意";
std::string PasswordPrompt(const char* head, const char* line2, const char* line3);

} // namespace lumika
