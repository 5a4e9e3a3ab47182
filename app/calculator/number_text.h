#pragma once
// How the calculator turns numbers into display text and back: the general number format, the
// leading-number reading of a text, and the rule that fits a result into the display.

#include <optional>
#include <string>
#include <string_view>

namespace lumika::calc {

// Characters of a result that count: longer texts are cut to this many.
inline constexpr std::size_t ResultWidth = 12;

// Up to 15 significant digits in plain positional notation (never an exponent), without
// trailing zeros or a trailing point, with a "0" before the point below 1 ("0.05", "-15").
std::string GeneralFormat(double value);

// The number a text begins with, as a leading-number reading takes it: optional blanks, a
// sign, digits, a point and digits; whatever follows is ignored and a text without a number
// reads 0 ("12." is 12, "-3." is −3, "" is 0).
double LeadingNumber(std::string_view text);

// A result as the display shows it.
struct ResultText {
    std::string text;  // the general format, cut to ResultWidth characters
    int length = 0;    // n: the length of `text`
    int place = 0;     // p: characters before the point (sign included), or n without a point
    std::string shown; // the first p + 4 characters: integer part, point, up to three decimals
};

// An unset operand gives empty texts.
ResultText ResultDisplay(std::optional<double> value);

// True when the integer part of `value` (sign included) fits the result width.
bool FitsDisplay(double value);

} // namespace lumika::calc
