/*
 * Drives the test doubles for time, sound, dialogs and the system. The scheduler and each timer it
 * hands out share one Entry: the timer edits interval, enabled flag and due time, and advance()
 * reads them to pick what fires next, moving the FakeClock in step with its own counter. The
 * sound, dialog and system fakes note a request before they answer it, so a callback that runs in
 * between already sees it recorded.
 */
#include "fakes.h"

#include <algorithm>
#include <ostream>

namespace lumika::testing {

DateTime At(int year, int month, int day, int hour, int minute, int second) {
    DateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    t.weekday = WeekdayOf(year, month, day);
    return t;
}

double FakeRandom::next() {
    if (values.empty())
        return 0.5;
    double v = values.front();
    values.pop_front();
    return v;
}

// Owned jointly by the scheduler's list and the timer. `due` is on the scheduler's own millisecond
// scale, which starts at 0, and means something only while `enabled` is set.
struct FakeScheduler::Entry {
    int interval = 0;
    bool enabled = false;
    bool firing = false;
    long long due = 0;
    std::function<void()> tick;
};

class FakeTimer : public Timer {
public:
    FakeTimer(FakeScheduler& s, std::shared_ptr<FakeScheduler::Entry> e)
        : scheduler_(s), entry_(std::move(e)) {}
    ~FakeTimer() override {
        // The entry stays listed with an empty tick, which advance() skips and sweeps out at its
        // end; so a timer may be destroyed inside any tick, its own included.
        entry_->enabled = false;
        entry_->tick = nullptr;
    }
    void setInterval(int ms) override {
        entry_->interval = ms;
        // A running timer starts its wait afresh: set to 500 at time 1000, it is due at 1500
        // whatever was left before. A stopped one gets its due time when enabled.
        if (entry_->enabled)
            entry_->due = scheduler_.now_ + ms;
    }
    int interval() const override { return entry_->interval; }
    void setEnabled(bool on) override {
        entry_->enabled = on;
        if (on)
            entry_->due = scheduler_.now_ + entry_->interval;
    }
    bool enabled() const override { return entry_->enabled; }

private:
    FakeScheduler& scheduler_;
    std::shared_ptr<FakeScheduler::Entry> entry_;
};

// The timer starts disabled and fires nothing until setEnabled(true) gives it a due time.
std::unique_ptr<Timer> FakeScheduler::createTimer(int intervalMs, std::function<void()> tick) {
    auto e = std::make_shared<Entry>();
    e->interval = intervalMs;
    e->tick = std::move(tick);
    entries_.push_back(e);
    return std::make_unique<FakeTimer>(*this, e);
}

// With a 400 ms timer enabled at 0, advance(1000) fires at 400 and 800, then leaves the time at
// 1000 and the timer due at 1200. A tick may itself call advance().
void FakeScheduler::advance(long long ms) {
    ++waits_;
    const long long target = now_ + ms;
    for (;;) {
        std::shared_ptr<Entry> next;
        // The strict comparison lets the timer created first win a tie. An interval of 0 must stay
        // out, since its due time would never move on and the loop would not end.
        for (auto& e : entries_)
            if (e->enabled && e->tick && !e->firing && e->interval > 0 && e->due <= target &&
                (!next || e->due < next->due))
                next = e;
        if (!next)
            break;
        // After a stall or a nested advance the due time may lie behind; the timer then fires at
        // the present time and the clock does not go back.
        if (next->due > now_) {
            clock_.advance(next->due - now_);
            now_ = next->due;
        }
        // Counted from now, so missed periods are not made up: a 400 ms timer stalled to 1000
        // fires once and is next due at 1400. Set before the tick, so that a change the tick makes
        // to its timer stands.
        next->due = now_ + next->interval;
        next->firing = true; // a timer never re-enters its own tick
        ++ticks_;
        // A copy, because a tick that destroys its own timer empties the entry's function while it
        // runs.
        auto tick = next->tick;
        tick();
        next->firing = false;
    }
    // A nested advance may already have gone past the target.
    if (target > now_) {
        clock_.advance(target - now_);
        now_ = target;
    }
    std::erase_if(entries_, [](const auto& e) { return !e->tick; });
}

void FakeScheduler::stall(long long ms) {
    clock_.advance(ms);
    now_ += ms;
}

void FakeSound::playSync(const std::string& path) {
    played.push_back("sync:" + path);
    if (onSync)
        onSync(path);
}

bool FakeSound::playAsync(const std::string& path) {
    played.push_back("async:" + path);
    return asyncStarts;
}

std::vector<std::string> FakeSound::names() const {
    std::vector<std::string> out;
    // The colon counts as a separator for paths without a folder: "async:ding.wav" gives
    // "ding.wav".
    for (const auto& p : played)
        out.push_back(p.substr(p.find_last_of("/:") + 1));
    return out;
}

namespace {

// A box opens: it is noted, and the test's script runs while it is open.
void Open(FakeDialogs& d, FakeDialogs::Asked box) {
    d.asked.push_back(std::move(box));
    if (d.whileOpen) {
        const FakeDialogs::Asked open = d.asked.back(); // the list may grow while the box is open
        d.whileOpen(open);
    }
}

// The next queued answer, or `otherwise` once the queue is empty.
template <class Answer> Answer NextAnswer(std::deque<Answer>& answers, Answer otherwise) {
    if (answers.empty())
        return otherwise;
    Answer a = std::move(answers.front());
    answers.pop_front();
    return a;
}

} // namespace

int FakeDialogs::messageBox(const std::string& text, int style, const std::string& title) {
    // The answer is taken only after whileOpen has run, so that script can still queue the answer
    // to this very box.
    Open(*this, {text, title, style, false, {}});
    return NextAnswer(boxAnswers, int(Box::Ok));
}

std::optional<std::string> FakeDialogs::inputBox(const InputRequest& r) {
    Open(*this, {r.prompt, r.title, 0, r.masked, r.defaultText});
    return NextAnswer(inputAnswers, std::optional<std::string>());
}

void PrintTo(const FakeDialogs::Asked& box, std::ostream* out) {
    *out << "{text \"" << box.text << "\", title \"" << box.title << "\", style " << box.style
         << (box.masked ? ", masked" : "") << ", default \"" << box.defaultText << "\"}";
}

bool FakeSystem::startCommand(const std::string& c) {
    started.push_back(c);
    return startAnswer;
}

bool FakeSystem::openFile(const std::string& p) {
    opened.push_back(p);
    return openFileAnswer;
}

void FakeSystem::endSession(SessionEnd how, std::function<void(const Status&)> answered) {
    sessionEnds.push_back(how);
    if (holdSessionAnswers)
        heldSessionAnswers.push_back(std::move(answered));
    else
        answered(sessionAnswer);
}

bool FakeSystem::answerSessionEnd(const Status& answer) {
    if (heldSessionAnswers.empty())
        return false;
    // Taken off the queue before the call, so that a callback which ends the session again or
    // answers the next request finds the queue in order.
    auto answered = std::move(heldSessionAnswers.front());
    heldSessionAnswers.pop_front();
    answered(answer);
    return true;
}

bool FakeSystem::startScreenSaver() {
    ++screenSavers;
    return true;
}

} // namespace lumika::testing
