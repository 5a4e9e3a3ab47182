/*
 * Keeps one flag per reason and works out both answers from the flags when asked, so onChange
 * carries no value and its receiver asks again.
 */
#include "core/sight.h"

#include <algorithm>

namespace lumika {

bool SheIsSeen(const SightFacts& facts) {
    return std::none_of(facts.begin(), facts.end(), [](bool holds) { return holds; });
}

bool ScreenSeen(const SightFacts& facts) {
    auto holds = [&facts](Unseen f) { return facts[static_cast<std::size_t>(f)]; };
    return !holds(Unseen::ScreenSaver) && !holds(Unseen::DisplayOff) &&
           !holds(Unseen::SessionLocked);
}

void Sight::report(Unseen fact, bool holds) {
    bool& held = facts_[static_cast<std::size_t>(fact)];
    if (held == holds)
        return;
    // Stored before onChange runs, so a callback that asks seen() gets the new answer.
    held = holds;
    if (onChange)
        onChange();
}

} // namespace lumika
