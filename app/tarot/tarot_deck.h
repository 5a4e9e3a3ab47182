#pragma once
// The 22 major cards as dealt: by deal position 1 … 22, which card lies there, which way up,
// and whether the user has turned it.

#include "core/ports/random.h"

#include <array>

namespace lumika {

constexpr int CardCount = 22; // 1 … 21 the trumps Ⅰ … ⅩⅩⅠ, 22 the Fool

enum class Orientation { Upright = 1, Reversed = 2 };

struct DeckEntry {
    int card = 0;
    Orientation orientation = Orientation::Upright;
    bool turned = false;
};

// Index 1 … 22 by deal position; index 0 is unused.
using TarotDeck = std::array<DeckEntry, CardCount + 1>;

// Cards 1 … 22 in order, then each position swapped with one drawn from the whole deck (itself
// included), then each card given upright or reversed with equal chance.
TarotDeck ShuffleDeck(Random& random);

} // namespace lumika
