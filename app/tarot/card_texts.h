#pragma once
// What the meaning boxes show for a card: its name, which way up it lies and what it means.

#include "tarot/tarot_deck.h"

#include <string>

namespace lumika {

struct CardText {
    std::string name;        // title line, line feed, English line
    std::string orientation; // "☆ 正位置 ☆" or "★ 逆位置 ★", with their leading spaces
    std::string meaning;     // heading, then each of the six lines after an empty line
};

// The texts of card `card` (1 … 22) lying `orientation`.
CardText CardTextFor(int card, Orientation orientation);

} // namespace lumika
