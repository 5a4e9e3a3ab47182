#include "qt_clock.h"

#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

namespace lumika {

DateTime QtClock::now() const {
    const QDateTime n = QDateTime::currentDateTime();
    DateTime t;
    t.year = n.date().year();
    t.month = n.date().month();
    t.day = n.date().day();
    t.hour = n.time().hour();
    t.minute = n.time().minute();
    t.second = n.time().second();
    t.millisecond = n.time().msec();
    t.weekday = n.date().dayOfWeek() % 7 + 1; // Qt: Monday 1 … Sunday 7
    return t;
}

StdRandom::StdRandom() : engine_(std::random_device{}()) {}

double StdRandom::next() {
    return dist_(engine_);
}

namespace {

class QtTimer : public Timer {
public:
    QtTimer(int intervalMs, std::function<void()> tick) {
        // Timers are set for the moment something is due (the minute, the signal at :59:57), so
        // they must not drift by the few percent a coarse timer may.
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(intervalMs);
        QObject::connect(&timer_, &QTimer::timeout, [this, tick = std::move(tick)] {
            // A tick that waits lets events run; the same timer must not re-enter itself.
            if (running_)
                return;
            running_ = true;
            tick();
            running_ = false;
        });
    }
    void setInterval(int ms) override { timer_.setInterval(ms); }
    int interval() const override { return timer_.interval(); }
    void setEnabled(bool on) override {
        if (on)
            timer_.start();
        else
            timer_.stop();
    }
    bool enabled() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    bool running_ = false;
};

} // namespace

std::unique_ptr<Timer> QtScheduler::createTimer(int intervalMs, std::function<void()> tick) {
    return std::make_unique<QtTimer>(intervalMs, std::move(tick));
}

void QtScheduler::runPendingEvents(int maxMs) {
    QEventLoop loop;
    // A coarse timer may end the wait a little early, and the caller would wait again for the
    // millisecond left: a second wake-up for every blink's pause.
    QTimer::singleShot(maxMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace lumika
