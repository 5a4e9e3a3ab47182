/*
 * Holds the size cycle and the date stamp as plain functions without any widget or shared state.
 */
#include "main/composer_rules.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace lumika {
namespace {

// By choice "1" … "5".
constexpr std::array<double, 5> Sizes = {12, 8.25, 16.5, 15, 13.5};

} // namespace

std::optional<double> ComposerSizeOfChoice(const std::string& choice) {
    if (choice.size() != 1 || choice[0] < '1' || choice[0] > '5')
        return std::nullopt;
    // Choice "3" gives index 2, 16.5 points.
    return Sizes[static_cast<std::size_t>(choice[0] - '1')];
}

std::optional<ComposerSize> NextComposerSize(double points) {
    struct Step {
        double from;
        const char* choice;
    };
    // Each step names the choice that follows a size: 12 leads to "5", which is 13.5. Both tables
    // must change together.
    static constexpr Step steps[] = {{12, "5"}, {13.5, "4"}, {15, "3"}, {16.5, "2"}, {8.25, "1"}};
    for (const Step& s : steps)
        if (std::abs(points - s.from) < 0.01)
            return ComposerSize{*ComposerSizeOfChoice(s.choice), s.choice};
    return std::nullopt;
}

std::string DateStamp(const DateTime& now) {
    static const char* weekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
    // Hours 0 and 12 both become 12, and 21 becomes 9.
    const int hour12 = now.hour % 12 == 0 ? 12 : now.hour % 12;
    char buf[96];
    // Weekdays count from 1 for Sunday: 3 gives index 2, 火.
    std::snprintf(buf, sizeof buf, "%d月%d日(%s)%02d時%02d分 %s", now.month, now.day,
                  weekdays[(now.weekday - 1 + 7) % 7], hour12, now.minute,
                  now.hour < 12 ? "午前" : "午後");
    return buf;
}

} // namespace lumika
