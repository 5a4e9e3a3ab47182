#pragma once
// The analogue face's three hands, in twips inside the 495 × 495 twip face: each runs from the
// centre (235, 215) outwards; 12 o'clock points up.

#include "core/ports/clock.h"

namespace lumika {

struct HandLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // twips
};

struct ClockHands {
    HandLine hour, minute, second;
};

inline constexpr double FaceCentreX = 235;
inline constexpr double FaceCentreY = 215;
inline constexpr double FaceRadius = 250;

// Angles in degrees; +90 turns 0 (pointing left) to 12 o'clock.
double HourHandAngle(int hour, int minute);
double MinuteHandAngle(int minute);
double SecondHandAngle(int second);

// The line from the centre for a hand at `angle` degrees and `length` twips.
HandLine HandAt(double angle, double length);

// The hands for a time of day: hour 0.5 R, minute 0.6 R, second 0.9 R.
ClockHands HandsAt(const DateTime& t);

} // namespace lumika
