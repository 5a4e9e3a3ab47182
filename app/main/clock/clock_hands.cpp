/*
 * Turns a time of day into three line segments for the analogue face, by way of an angle and a
 * length for each hand.
 */
#include "main/clock/clock_hands.h"

#include <cmath>

namespace lumika {
namespace {

constexpr double Pi = 3.141592; // the face has always been drawn with this value

} // namespace

double HourHandAngle(int hour, int minute) {
    // Minutes carry the hour hand on: 3:30 gives 3.5 * 30 + 90 = 195 degrees.
    return (hour + minute / 60.0) * 30 + 90;
}

double MinuteHandAngle(int minute) {
    return minute * 6 + 90;
}

double SecondHandAngle(int second) {
    return second * 6 + 90;
}

HandLine HandAt(double angle, double length) {
    // Both offsets are subtracted: at 90 degrees the sine is about 1, so y shrinks and the hand
    // points up.
    const double a = angle * Pi / 180;
    return {FaceCentreX, FaceCentreY, FaceCentreX - length * std::cos(a),
            FaceCentreY - length * std::sin(a)};
}

ClockHands HandsAt(const DateTime& t) {
    return {HandAt(HourHandAngle(t.hour, t.minute), 0.5 * FaceRadius),
            HandAt(MinuteHandAngle(t.minute), 0.6 * FaceRadius),
            HandAt(SecondHandAngle(t.second), 0.9 * FaceRadius)};
}

} // namespace lumika
