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
    // retried within that minute. Nothing happens while one of the timed exit's own boxes is
    // open (the exit time, the star's question, a password or its confirmation): once the last
    // of them is answered it decides again, and a set minute that came meanwhile ends the
    // session then, unless the answers changed or cancelled the timed exit.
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
    struct Hold; // one of the timed exit's boxes is open while it lives

    // Saves, speaks `clip` and asks the system, without waiting for its answer: the clock,
    // the checks and the pop-ups go on meanwhile. Once the system agrees the program closes
    // its windows and quits; a refusal runs `refused` and is told in a message box from a
    // timer of its own (a box nobody answers holds up no check), leaving every window as it
    // was. While one request waits for its answer no other is sent.
    void endSession(SessionEnd how, const char* clip, std::function<void()> refused);
    void fire(); // the set minute has come
    void hold();
    void release();
    void changed();
    void enterTime();
    void cancel();
    void lockWithPassword();
    // A masked password box; empty when cancelled or left empty.
    std::string askPassword(const char* title, const std::string& prompt);

    Services& services_;
    ClockHooks& hooks_;
    bool done_ = false;         // TimedExitDone: the session end was started for the set minute
    int held_ = 0;              // how many of its boxes are open
    long long heldSinceMs_ = 0; // since when (civil ms), and the set time then
    std::string heldEnd_;
    bool ending_ = false; // a request waits for the system's answer
    std::string refusal_; // the refusal still to be told
    std::unique_ptr<Timer> tellRefusal_;
    // Answers that come after this object is gone find it expired and are dropped.
    std::shared_ptr<char> life_ = std::make_shared<char>();
    std::string timeLabel_, starLabel_;
};

// The prompts of the exit-time box and the three password boxes (line breaks CR LF).
std::string ExitTimePrompt();
// Why the system did not end or restart the session, in plain words.
std::string SessionRefusedMessage(SessionEnd how, const Error& error);
inline constexpr const char* SessionRefusedTitle = "注意";
std::string PasswordPrompt(const char* head, const char* line2, const char* line3);

} // namespace lumika
