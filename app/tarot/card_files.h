#pragma once
// The card pictures beside the program, by picture set, card and orientation, and the messages
// that name a missing one.

#include "tarot/colour_mode.h"
#include "tarot/tarot_deck.h"

#include <string>

namespace lumika {

// "CARD0.BMP" for the back, "CARD12B.BMP" for card 12 reversed: the name without its set letter.
std::string CardBackName();
std::string CardFaceName(int card, Orientation orientation);

// The file in the program's folder: the set letter before the name ("HCARD12B.BMP").
inline std::string CardFile(ColourMode mode, const std::string& name) {
    return PicturePrefix(mode) + name;
}

// "カードファィル CARD12B.BMP がありません。"
std::string MissingCardMessage(const std::string& name);
// "予期しないエラーです、ｅｒｒ=481"
std::string UnexpectedErrorMessage(int code);

// The error number of a picture file that is there but cannot be shown.
constexpr int InvalidPictureError = 481;

} // namespace lumika
