#pragma once
// Fakes of the ports: a clock and timers on virtual time, recorded sounds and dialogs,
// scripted answers. Tests advance time instead of sleeping.

#include "core/popups.h"
#include "core/ports/archiver.h"
#include "core/ports/clipboard.h"
#include "core/ports/clock.h"
#include "core/ports/dialogs.h"
#include "core/ports/random.h"
#include "core/ports/scheduler.h"
#include "core/ports/sound.h"
#include "core/ports/system.h"
#include "core/ports/wall_clock_watch.h"

#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace lumika::testing {

DateTime At(int year, int month, int day, int hour, int minute, int second = 0);

class FakeClock : public Clock {
public:
    explicit FakeClock(DateTime start = At(2026, 12, 20, 12, 0, 0)) : now_(start) {}
    DateTime now() const override { return now_; }
    void set(const DateTime& t) { now_ = t; }
    void advance(long long ms) { now_ = AddMilliseconds(now_, ms); }

private:
    DateTime now_;
};

class FakeRandom : public Random {
public:
    // Values handed out in turn; when they run out, 0.5.
    std::deque<double> values;
    double next() override;
};

// Timers on virtual time. Advancing fires due timers in order and moves the clock with them.
class FakeScheduler : public Scheduler {
public:
    explicit FakeScheduler(FakeClock& clock) : clock_(clock) {}
    std::unique_ptr<Timer> createTimer(int intervalMs, std::function<void()> tick) override;
    void runPendingEvents(int maxMs) override { advance(maxMs); }

    void advance(long long ms);
    // The process stands still (stopped, starved, a clip holding the loop): both clocks run
    // on and no timer fires; the next advance fires what came due meanwhile, late.
    void stall(long long ms);
    long long elapsed() const { return now_; }
    int waits() const { return waits_; }
    // How many timer ticks have run: what a program that sleeps keeps low.
    long long ticks() const { return ticks_; }

    struct Entry;

private:
    FakeClock& clock_;
    long long now_ = 0;
    int waits_ = 0;
    long long ticks_ = 0;
    std::vector<std::shared_ptr<Entry>> entries_;
    friend class FakeTimer;
};

class FakeSound : public Sound {
public:
    // Every path played, in order, with "sync:" or "async:" before it.
    std::vector<std::string> played;
    // How long a synchronous clip takes, in virtual time (0: at once).
    std::function<void(const std::string&)> onSync;
    bool asyncStarts = true;

    void playSync(const std::string& path) override;
    bool playAsync(const std::string& path) override;
    // Only the file names, without folder and mode.
    std::vector<std::string> names() const;
};

class FakeDialogs : public Dialogs {
public:
    struct Asked {
        std::string text, title;
        int style = 0;
        bool masked = false;
        std::string defaultText; // what an input box offered
        bool operator==(const Asked&) const = default;
    };
    std::vector<Asked> asked;
    std::deque<int> boxAnswers;                          // default Box::Ok
    std::deque<std::optional<std::string>> inputAnswers; // default cancelled
    // Runs while a box is open, before it is answered: the user taking their time.
    std::function<void(const Asked&)> whileOpen;

    int messageBox(const std::string& text, int style, const std::string& title) override;
    std::optional<std::string> inputBox(const InputRequest& r) override;
};

// How a failing test shows a box it was asked.
void PrintTo(const FakeDialogs::Asked& box, std::ostream* out);

// Wall-clock jumps on virtual time: the steady clock is the scheduler's; a jump moves the wall
// clock alone and reports it, as a suspend or a clock being set does.
class FakeWallClockWatch : public WallClockWatch {
public:
    FakeWallClockWatch(FakeScheduler& scheduler, FakeClock& clock)
        : scheduler_(scheduler), clock_(clock) {}
    Subscription onChange(std::function<void()> changed) override {
        return changed_.hold(std::move(changed));
    }
    long long steadyMs() const override { return scheduler_.elapsed(); }
    void jump(long long ms) {
        clock_.advance(ms);
        changed_();
    }

private:
    FakeScheduler& scheduler_;
    FakeClock& clock_;
    CallbackSlot changed_;
};

class FakeClipboard : public Clipboard {
public:
    std::string value;
    std::string text() const override { return value; }
    void setText(const std::string& t) override { value = t; }
    void clear() override { value.clear(); }
};

class FakeSystem : public System {
public:
    FreeResources resources;
    Point cursor;
    Point screen{1024, 768};
    int depth = 24;
    std::vector<std::string> started, opened;
    std::vector<SessionEnd> sessionEnds;
    Status sessionAnswer; // ok unless a test makes the system refuse
    // Held: the answers wait until the test gives them with answerSessionEnd (a login manager
    // taking its time); otherwise each request is answered at once with sessionAnswer.
    bool holdSessionAnswers = false;
    std::deque<std::function<void(const Status&)>> heldSessionAnswers;
    int screenSavers = 0;
    bool startAnswer = true, openFileAnswer = true; // false: the desktop could not do it

    FreeResources freeResources() override { return resources; }
    Point cursorPos() const override { return cursor; }
    Point screenSize() const override { return screen; }
    int colourDepth() const override { return depth; }
    bool startCommand(const std::string& c) override;
    bool openFile(const std::string& p) override;
    void endSession(SessionEnd how, std::function<void(const Status&)> answered) override;
    // Answers the oldest request still held; false when none is.
    bool answerSessionEnd(const Status& answer);
    bool startScreenSaver() override;
};

// Records what it was asked to unpack and answers with `report`; with `waitForCancel` it
// stays busy until the caller cancels, as a long unpack would.
class FakeArchiver : public Archiver {
public:
    bool installed = true;
    bool waitForCancel = false;
    UnpackReport report;
    std::vector<std::pair<std::string, std::string>> extracted; // archive, folder
    bool available() const override { return installed; }
    UnpackReport extract(const std::string& archive, const std::string& dir,
                         const UnpackControl& control) override {
        extracted.emplace_back(archive, dir);
        if (waitForCancel && control.cancel) {
            if (control.progress)
                control.progress({1, 2, "A.TXT"});
            control.cancel->wait(false);
            UnpackReport stopped;
            stopped.outcome = UnpackReport::Outcome::Cancelled;
            return stopped;
        }
        return report;
    }
};

// Records which pop-ups opened, with the call index current at that moment for a pop-up that
// shows an entry's message.
class FakePopups : public Popups {
public:
    explicit FakePopups(const int& callIndex) : callIndex_(callIndex) {}
    std::vector<std::string> opened; // "alarm", "break", "weekly:3", "annual:7"
    void show(PopupKind kind) override {
        // A pop-up without a word here goes by its form name.
        static constexpr std::array<const char*, PopupCount> Words = {"alarm", "break", "weekly",
                                                                      "annual"};
        const char* word = Words[IndexOf(kind)];
        std::string name = word ? word : RowOf(kind).formName;
        if (!RowOf(kind).message)
            name += ":" + std::to_string(callIndex_);
        opened.push_back(name);
    }

private:
    const int& callIndex_;
};

} // namespace lumika::testing
