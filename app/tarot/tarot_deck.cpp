/*
 * Builds a shuffled deck by position.
 */
#include "tarot/tarot_deck.h"

#include <utility>

namespace lumika {

TarotDeck ShuffleDeck(Random& random) {
    TarotDeck deck{};
    for (int k = 1; k <= CardCount; ++k)
        deck[k].card = k;
    // Swapping inside the array keeps every card in the deck exactly once; a position may draw
    // itself and change nothing.
    for (int i = 1; i <= CardCount; ++i)
        std::swap(deck[i].card, deck[RandomFrom1To(random, CardCount)].card);
    for (int i = 1; i <= CardCount; ++i)
        deck[i].orientation =
            RandomFrom1To(random, 2) == 1 ? Orientation::Upright : Orientation::Reversed;
    return deck;
}

} // namespace lumika
