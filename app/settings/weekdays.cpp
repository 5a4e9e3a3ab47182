/*
 * Translates between the stored weekday codes and the names in WeekdayNames, where a code is the
 * index plus one, so "3" is 水 at index 2.
 */
#include "settings/weekdays.h"

namespace lumika {

std::string WeekdayName(std::string_view code) {
    if (code.size() == 1 && code[0] >= '1' && code[0] <= '8')
        return std::string(WeekdayNames[static_cast<std::size_t>(code[0] - '1')]);
    return {};
}

std::string WeekdayCodeFromText(std::string_view text, const std::string& current) {
    if (text.empty())
        return "8";
    for (std::size_t k = 0; k < WeekdayNames.size(); ++k)
        if (text == WeekdayNames[k])
            return std::to_string(k + 1);
    return current;
}

} // namespace lumika
