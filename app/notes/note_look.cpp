#include "notes/note_look.h"

#include <array>

namespace lumika {
namespace {

// The choice as its digit 1 … last, or 0.
int digitOf(const std::string& choice, int last) {
    if (choice.size() != 1 || choice[0] < '1' || choice[0] > '0' + last)
        return 0;
    return choice[0] - '0';
}

} // namespace

std::optional<double> NoteFontSize(const std::string& choice) {
    constexpr std::array<double, 6> sizes = {0, 12, 8.25, 16.5, 15, 13.5};
    const int d = digitOf(choice, 5);
    if (d == 0)
        return std::nullopt;
    return sizes[static_cast<std::size_t>(d)];
}

std::optional<ColourRgb> NoteColour(const std::string& choice) {
    // The colour codes 1 … 7 every text box of the program shares.
    const int d = digitOf(choice, 7);
    if (d == 0)
        return std::nullopt;
    return TextColourOfCode(d);
}

} // namespace lumika
