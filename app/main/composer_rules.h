#pragma once
// The note composer's rules: its type-size cycle and its date stamp.

#include "core/ports/clock.h"

#include <optional>
#include <string>

namespace lumika {

struct ComposerSize {
    double points;
    std::string choice; // as ComposerFontChoice keeps it
};

// 12 → 13.5 → 15 → 16.5 → 8.25 → 12; a size outside the cycle stays as it is (nullopt).
std::optional<ComposerSize> NextComposerSize(double points);

// The size a choice "1" … "5" stands for; nullopt for anything else.
std::optional<double> ComposerSizeOfChoice(const std::string& choice);

// "3月5日(火)09時05分 午後": the date without leading zeros and the 12-hour time.
std::string DateStamp(const DateTime& now);

} // namespace lumika
