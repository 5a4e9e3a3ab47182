#pragma once
// The manual's wording, one source line per text line.

#include "help/help_topics.h"

#include <string_view>

namespace lumika {

// Pages are written as raw strings that start with a line break, so that each reads in the
// source as it shows; this drops that first break.
constexpr std::string_view PageLines(std::string_view raw) {
    return raw.substr(1);
}

// The opening page, the five text pages and the usage guide's overview.
std::string_view PageBody(HelpTopic topic);

// The usage guide's overview, its items numbered in the order of the sub-topic buttons.
std::string_view UsageGuideOverview();

// The page of usage-guide sub-topic `index` (0 … 9), without its heading line.
std::string_view SubTopicBody(int index);

} // namespace lumika
