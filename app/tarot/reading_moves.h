#pragma once
// Where the cards go at each step of a reading, in twips within the card table. Each move is
// instant; the pauses between them come from the sounds.

namespace lumika {

struct TwipsPoint {
    int left = 0, top = 0;
    bool operator==(const TwipsPoint&) const = default;
};

// Dealing: the row the cards are laid out in, one by one and again after the scatter.
TwipsPoint DealRowPlace(int position);
// Dealing: the pile every card is gathered on before the scatter.
inline constexpr TwipsPoint DealPilePlace{300, 400};
// Dealing: a scattered card, from two random numbers in [0, 1), over the upper left quarter
// of the table shifted down by 1700.
TwipsPoint ScatterPlace(double randomX, double randomY, int tableWidth, int tableHeight);

// Cutting at deal position `cut`: the cards up to it stay in a row, the rest move down.
TwipsPoint CutRowPlace(int position, int cut);
// Cutting: the pile the two halves are gathered on.
inline constexpr TwipsPoint CutPilePlace{100, 400};

// Laying out: a card that is not in the spread goes to the discard pile in two steps.
inline constexpr TwipsPoint DiscardSteps[] = {{static_cast<int>(700 / 1.5), 400}, {700, 400}};

} // namespace lumika
