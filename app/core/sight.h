#pragma once
// Whether anybody can see her window. What the display, the session and the window itself say
// is gathered here as facts; while any one of them holds, nothing she draws can be seen, so her
// drawing timers may rest. What is heard or shown elsewhere (the clock's calls, alarms,
// reminders, the timed exit) keeps its own timers whatever this says.

#include <array>
#include <cstddef>
#include <functional>

namespace lumika {

// One reason nobody sees her; each is reported by its own watcher.
enum class Unseen : std::size_t {
    ScreenSaver,   // the X server's screen saver is on
    DisplayOff,    // the monitor is in a DPMS power-saving level
    SessionLocked, // the session manager says the session is locked
    Unmapped,      // the X server does not show her window (hidden, minimised by the WM)
    Obscured,      // every pixel of her window is covered by other windows
    Minimised,     // her window is minimised
    Hidden,        // her window is hidden (to the tray)
    Count
};

using SightFacts = std::array<bool, static_cast<std::size_t>(Unseen::Count)>;

// She is seen unless some fact says otherwise.
bool SheIsSeen(const SightFacts& facts);
// The screen shows anything at all: the caption of a minimised window in a task bar counts.
bool ScreenSeen(const SightFacts& facts);

class Sight {
public:
    // Called each time a fact changes, never for a report that leaves the facts as they were.
    std::function<void()> onChange;

    void report(Unseen fact, bool holds);
    bool seen() const { return SheIsSeen(facts_); }
    bool screenSeen() const { return ScreenSeen(facts_); }
    const SightFacts& facts() const { return facts_; }

private:
    SightFacts facts_{};
};

} // namespace lumika
