/*
 * Joins two texts without losing either: "a" and "b" give "a\nb", "a\n" and "b" the same.
 */
#include "notes/note_hand_back.h"

namespace lumika {

std::string HandBackText(const std::string& waiting, const std::string& handed) {
    if (waiting.empty() || waiting == handed)
        return handed;
    if (handed.empty())
        return waiting;
    return waiting + (waiting.back() == '\n' ? "" : "\n") + handed;
}

} // namespace lumika
