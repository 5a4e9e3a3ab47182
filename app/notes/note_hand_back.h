#pragma once
// A peeled-off note hands its text back to the composer. A text already waiting there (in the
// box or not yet taken over) is never thrown away for it: the new text goes after it.

#include <string>

namespace lumika {

// `waiting` followed by `handed` on a line of its own; just `handed` when nothing waits or the
// same text already does.
std::string HandBackText(const std::string& waiting, const std::string& handed);

} // namespace lumika
