#include "text_tools/colour_cycle.h"

#include <array>
#include <cmath>

namespace lumika {
namespace {

constexpr std::array<double, 6> Sizes = {12, 8.25, 12, 13.5, 18, 24}; // by code 0..5
// By code 0..7: the letter colours; the backgrounds differ only in codes 0 to 2.
constexpr std::array<ColourRgb, 8> TextColours = {Colours::Black, Colours::Black, Colours::White,
                                                  Colours::Cyan,  Colours::Blue,  Colours::Yellow,
                                                  Colours::Green, Colours::Red};

bool inTable(int code, std::size_t size) {
    return code >= 0 && static_cast<std::size_t>(code) < size;
}

// The colour after `c` in the cycle and its code; the codes count down from red (7) to black (1),
// which is the same order as the code table read backwards.
std::optional<CycleStep<ColourRgb>> nextColour(ColourRgb c) {
    constexpr std::array<ColourRgb, 8> cycle = {Colours::Black,  Colours::Red,  Colours::Green,
                                                Colours::Yellow, Colours::Blue, Colours::Cyan,
                                                Colours::White,  Colours::Black};
    for (std::size_t i = 0; i + 1 < cycle.size(); ++i)
        if (cycle[i] == c)
            return CycleStep<ColourRgb>{cycle[i + 1], static_cast<int>(7 - i)};
    return std::nullopt;
}

} // namespace

double TypeSizeOfCode(int code) {
    return inTable(code, Sizes.size()) ? Sizes[static_cast<std::size_t>(code)] : 12;
}

ColourRgb TextColourOfCode(int code) {
    return inTable(code, TextColours.size()) ? TextColours[static_cast<std::size_t>(code)]
                                             : Colours::Black;
}

ColourRgb BackColourOfCode(int code) {
    if (code == 0 || !inTable(code, TextColours.size()))
        return Colours::White;
    if (code == 1)
        return Colours::Black;
    return TextColours[static_cast<std::size_t>(code)];
}

CycleStep<double> NextTypeSize(double points) {
    // Code of the size that follows each size of the cycle.
    constexpr std::array<std::pair<double, int>, 5> next = {
        {{8.25, 2}, {12, 3}, {13.5, 4}, {18, 5}, {24, 1}}};
    for (auto [size, code] : next)
        if (std::abs(points - size) < 0.01)
            return {TypeSizeOfCode(code), code};
    return {12, std::nullopt};
}

CycleStep<ColourRgb> NextTextColour(ColourRgb colour) {
    return nextColour(colour).value_or(CycleStep<ColourRgb>{Colours::Black, std::nullopt});
}

CycleStep<ColourRgb> NextBackColour(ColourRgb colour) {
    return nextColour(colour).value_or(CycleStep<ColourRgb>{Colours::White, std::nullopt});
}

} // namespace lumika
