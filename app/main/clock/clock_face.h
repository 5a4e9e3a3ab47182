#pragma once
// The clock on the character picture: the clock text Label1 (time or date) and the analogue
// face Picture10 (the Image16 icon under three hands), with their timers: Timer1 shows the
// clock on each minute and sounds the hourly signal at its moment, Timer4 brings the date
// back to the time after 5 s, Timer9 moves the hands (only while the face is shown).

#include "core/services.h"
#include "main/clock/alarm.h"
#include "main/clock/clock_hands.h"
#include "main/clock/say_number.h"
#include "ui/picture.h"

#include <QColor>
#include <QLabel>
#include <QPointer>

#include <functional>
#include <memory>

namespace lumika {

class MouseTarget;

// One hand of the face, as drawn.
struct LineShape {
    HandLine twips;
    QColor colour;
    int width = 1; // pixels
};

// The hands drawn over the face icon; the mouse goes through them to the icon.
class HandsOverlay : public QWidget {
public:
    explicit HandsOverlay(QWidget* face);
    void setHands(const ClockHands& hands, bool night);

    LineShape Line1, Line2, Line3; // hour, minute, second

protected:
    void paintEvent(QPaintEvent*) override;
};

class ClockFace {
public:
    ClockFace(QWidget* picture, Services& services, PictureStore& pictures, AlarmClock& alarm);
    ~ClockFace();
    ClockFace(const ClockFace&) = delete;
    ClockFace& operator=(const ClockFace&) = delete;

    // The clock text's colour: green at night, black by day.
    void setNightColours(bool night);
    // Shows the clock as the settings now ask (the time display option).
    void refresh();
    // Times Timer1 again from the wall clock (after the clock jumped).
    void rearm();
    // The hands move only while somebody can see them; seen again they show the time now.
    void setSeen(bool seen);
    // Runs after each of Timer1's ticks (on the minute and at the signal's moment).
    std::function<void()> onTick;

    // Event handlers, also driven by tests.
    void label1Released(Qt::MouseButton button);
    void image16Moved();
    void image16Released(Qt::MouseButton button);
    void image16DoubleClicked();
    void timer1Tick();
    void timer4Tick();
    void timer9Tick();

    QLabel* Label1() const { return label1_; }
    MouseTarget* Label1Mouse() const { return label1Mouse_; }
    QWidget* Picture10() const { return picture10_; }
    PictureBox* Image16() const { return image16_; }
    HandsOverlay* hands() const { return hands_; }
    Timer& Timer1() const { return *timer1_; }
    Timer& Timer4() const { return *timer4_; }
    Timer& Timer9() const { return *timer9_; }

private:
    void showClock(const DateTime& now); // Label1 and the face by ClockMode and TS7
    void showFace(bool on);
    void setMode(ClockDisplay mode);

    Services& services_;
    AlarmClock& alarm_;
    QPointer<QLabel> label1_;
    MouseTarget* label1Mouse_ = nullptr; // owned by label1_
    QPointer<QWidget> picture10_;
    PictureBox* image16_ = nullptr;
    HandsOverlay* hands_ = nullptr;
    std::unique_ptr<Timer> timer1_, timer4_, timer9_;
    int lastSpokenTens_ = -1; // tens digit of the seconds at the last spoken time
    bool faceShown_ = false;
    bool seen_ = true;
    int night_ = -1; // the clock text's colour as last set: 0 day, 1 night
};

} // namespace lumika
