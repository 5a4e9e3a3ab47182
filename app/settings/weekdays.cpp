/*
 * Converts between weekdays and their shown names by position in WeekdayNames, whose order must
 * therefore match the enum's values.
 */
#include "settings/weekdays.h"

namespace lumika {

std::string WeekdayName(std::optional<Weekday> day) {
    if (!day)
        return {};
    return std::string(WeekdayNames[static_cast<std::size_t>(*day) - 1]);
}

std::optional<Weekday> WeekdayFromText(std::string_view text, std::optional<Weekday> current) {
    if (text.empty())
        return Weekday::EveryDay;
    // "水" is found at index 2 and becomes Weekday 3.
    for (std::size_t k = 0; k < WeekdayNames.size(); ++k)
        if (text == WeekdayNames[k])
            return static_cast<Weekday>(k + 1);
    return current;
}

} // namespace lumika
