/*
 * Builds the card pictures' file names and the error messages from their parts; the card number is
 * not padded, so card 5 upright is "CARD5A.BMP".
 */
#include "tarot/card_files.h"

namespace lumika {

std::string CardBackName() {
    return "CARD0.BMP";
}

std::string CardFaceName(int card, Orientation orientation) {
    return "CARD" + std::to_string(card) + (orientation == Orientation::Upright ? "A" : "B") +
           ".BMP";
}

std::string MissingCardMessage(const std::string& name) {
    return "カードファィル " + name + " がありません。";
}

std::string UnexpectedErrorMessage(int code) {
    return "予期しないエラーです、ｅｒｒ=" + std::to_string(code);
}

} // namespace lumika
