/*
 * Holds the fixed table of the hexagram spread and looks places up by deal position.
 */
#include "tarot/spread_places.h"

namespace lumika {
namespace {

// The divisions in the table are done in double but come out whole, so the cast drops nothing:
// 2700 / 4.0 gives 675.
constexpr TwipsPoint at(double left, double top) {
    return {static_cast<int>(left), static_cast<int>(top)};
}

// The steps divide the final place, so a card flies in from the pile's corner of the table.
const std::array<SpreadPlace, 7> Places = {{
    {7,
     at(1920 / 5.0, 930),
     at(1920 / 3.0, 930),
     {1920, 930},
     "問題の過去の状況 現在に至る原因",
     {1530, 360},
     {0, 255, 255}},
    {8,
     at(3450 / 5.0, 3420 / 5.0),
     at(3450 / 3.0, 3420 / 3.0),
     {3450, 3420},
     "問題の現在の状況",
     {3240, 2850},
     {0, 255, 0}},
    {9,
     at(390 / 5.0, 3390 / 5.0),
     at(390 / 3.0, 3390 / 3.0),
     {390, 3390},
     "問題の近未来の状況",
     {120, 2790},
     {255, 128, 128}},
    {16,
     at(3450 / 5.0, 1890 / 5.0),
     at(3450 / 3.0, 1890 / 3.0),
     {3450, 1890},
     "本人の願望、姿勢",
     {3210, 1320},
     {255, 255, 0}},
    {17,
     at(390 / 5.0, 1890 / 3.0),
     at(390 / 3.0, 1890 / 2.0),
     {390, 1890},
     "本人の周囲の状況対人関係",
     {120, 1320},
     {128, 128, 255}},
    {18,
     at(1920 / 5.0, 4500 / 3.0),
     at(1920 / 3.0, 4500 / 2.0),
     {1920, 4500},
     "とるべき手段、対応策、その可能性",
     {1500, 3960},
     {255, 255, 255}},
    {19,
     at(1920 / 5.0, 2700 / 4.0),
     at(1920 / 3.0, 2700 / 2.0),
     {1920, 2700},
     "問題の最終予想",
     {1500, 2340},
     {255, 0, 255}},
}};

} // namespace

// The order of the entries matters to callers that go by index: the window pairs its captions with
// them that way.
const std::array<SpreadPlace, 7>& SpreadPlaces() {
    return Places;
}

// Positions 1 to 6, 10 to 15 and 20 to 22 give nullptr. Other results point into the constant
// table and stay valid.
const SpreadPlace* SpreadPlaceOf(int position) {
    for (const SpreadPlace& p : Places)
        if (p.position == position)
            return &p;
    return nullptr;
}

} // namespace lumika
