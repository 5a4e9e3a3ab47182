/*
 * Converts between doubles and display text. ResultDisplay() cuts the text of GeneralFormat() to
 * the display, and LeadingNumber() reads such a text back, so decimals that were cut off are lost
 * on the way.
 */
#include "calculator/number_text.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace lumika::calc {

std::string GeneralFormat(double value) {
    if (value == 0.0)
        return "0"; // negative zero too
    // Fifteen significant digits as "d.dddddddddddddde±x", then laid out without the exponent.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    const std::string e(buf);
    const bool negative = e[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t ePos = e.find('e');
    std::string digits = e.substr(start, 1) + e.substr(start + 2, ePos - start - 2);
    // The exponent places the point: 0.05 has digits "5" and exponent -2, giving "0." + "0" + "5";
    // 1234.5 has exponent 3, so four digits go before the point.
    const int exponent = std::atoi(e.c_str() + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    if (exponent < 0) {
        out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole)
            out = digits + std::string(whole - digits.size(), '0');
        else
            out = digits.substr(0, whole) + "." + digits.substr(whole);
    }
    return negative ? "-" + out : out;
}

// Only sign, digits and one point reach strtod(), which would otherwise accept exponents too:
// "1e5" reads 1.
double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        number += text[i++];
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)))
            number += c;
        else if (c == '.' && !point)
            point = true, number += c;
        else
            break;
    }
    return std::strtod(number.c_str(), nullptr); // "", "-" and "." read 0
}

ResultText ResultDisplay(std::optional<double> value) {
    ResultText r;
    if (!value)
        return r;
    r.text = GeneralFormat(*value).substr(0, ResultWidth);
    r.length = static_cast<int>(r.text.size());
    const std::size_t point = r.text.find('.');
    r.place = point == std::string::npos || point == 0 ? r.length : static_cast<int>(point);
    // Cuts without rounding: 1234.56789 has place 4 and shows 8 characters, "1234.567". length
    // still counts the uncut text, here 10.
    r.shown = r.text.substr(0, static_cast<std::size_t>(r.place) + 4);
    return r;
}

bool FitsDisplay(double value) {
    const std::string text = GeneralFormat(value);
    // 999999999999 fits with 12 characters; 1000000000000 does not.
    return text.substr(0, text.find('.')).size() <= ResultWidth;
}

} // namespace lumika::calc
