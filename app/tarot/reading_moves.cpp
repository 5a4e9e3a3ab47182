/*
 * Computes card places from deal positions, the cut or random numbers.
 */
#include "tarot/reading_moves.h"

namespace lumika {

TwipsPoint DealRowPlace(int position) {
    return {300 + 200 * position, 400};
}

TwipsPoint ScatterPlace(double randomX, double randomY, int tableWidth, int tableHeight) {
    return {static_cast<int>(tableWidth / 2.0 * randomX),
            static_cast<int>(tableHeight / 2.0 * randomY) + 1700};
}

// With a cut at 5, card 5 goes to {600, 400} and card 6 to {700, 2000}.
TwipsPoint CutRowPlace(int position, int cut) {
    return {100 + 100 * position, position <= cut ? 400 : 2000};
}

} // namespace lumika
