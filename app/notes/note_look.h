#pragma once
// A note's type size and colours by the one-character choices kept in PSTX_1 … PSTX_3. A
// choice that matches no entry leaves the look the note window was designed with.

#include "text_tools/colour_cycle.h"

#include <optional>
#include <string>

namespace lumika {

inline constexpr double NoteDesignedSize = 13.5;
inline constexpr ColourRgb NoteDesignedText = Colours::Black;
inline constexpr ColourRgb NoteDesignedBack = Colours::White;

// "1" 12, "2" 8.25, "3" 16.5, "4" 15, "5" 13.5 points.
std::optional<double> NoteFontSize(const std::string& choice);
// "1" black, "2" white, "3" cyan, "4" blue, "5" yellow, "6" green, "7" red.
std::optional<ColourRgb> NoteColour(const std::string& choice);

} // namespace lumika
