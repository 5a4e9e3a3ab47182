#pragma once
// The hexagram spread: the seven deal positions whose cards are laid out, where each goes (in
// three steps from the pile), and the caption that tells what the place means. 7, 8 and 9 make
// the upward triangle, 16, 17 and 18 the downward one, 19 is the centre.

#include "tarot/reading_moves.h"

#include <array>

namespace lumika {

struct CaptionColour {
    int r = 0, g = 0, b = 0;
};

struct SpreadPlace {
    int position;        // deal position of the card laid here
    TwipsPoint first;    // the card's way from the pile …
    TwipsPoint second;   //
    TwipsPoint place;    // … to its place
    const char* caption; // what the place means
    TwipsPoint captionAt;
    CaptionColour colour;
};

const std::array<SpreadPlace, 7>& SpreadPlaces();

// The place of deal position `position`, or nullptr for a card of the discard pile.
const SpreadPlace* SpreadPlaceOf(int position);

} // namespace lumika
