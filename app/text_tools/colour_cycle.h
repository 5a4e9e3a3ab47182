#pragma once
// The type sizes and colours a text box steps through with its size and colour buttons, and
// the codes they are stored as. Code 0 and codes past the table give the plain look:
// 12 points, black on white.

#include <optional>

namespace lumika {

struct ColourRgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const ColourRgb&) const = default;
};

namespace Colours {
inline constexpr ColourRgb Black{0, 0, 0};
inline constexpr ColourRgb White{255, 255, 255};
inline constexpr ColourRgb Cyan{0, 255, 255};
inline constexpr ColourRgb Blue{0, 0, 255};
inline constexpr ColourRgb Yellow{255, 255, 0};
inline constexpr ColourRgb Green{0, 255, 0};
inline constexpr ColourRgb Red{255, 0, 0};
inline constexpr ColourRgb Magenta{255, 0, 255};
inline constexpr ColourRgb LightGrey{192, 192, 192};
} // namespace Colours

// Size in points, letter colour and background of a stored code.
double TypeSizeOfCode(int code);
ColourRgb TextColourOfCode(int code);
ColourRgb BackColourOfCode(int code);

// One press of a cycle button: the new value, and the code to store for it. A value that is
// not in the cycle goes back to the plain one and leaves the stored code as it was (no code).
template <class T> struct CycleStep {
    T value;
    std::optional<int> code;
};

// 8.25 → 12 → 13.5 → 18 → 24 → 8.25.
CycleStep<double> NextTypeSize(double points);
// black → red → green → yellow → blue → cyan → white → black; an unknown colour becomes black.
CycleStep<ColourRgb> NextTextColour(ColourRgb colour);
// The same sequence for the background; an unknown colour becomes white.
CycleStep<ColourRgb> NextBackColour(ColourRgb colour);

} // namespace lumika
