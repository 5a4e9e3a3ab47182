/*
 * Answers a reading's questions from the arguments alone and keeps no state, so the caller holds
 * the tick and turn counts.
 */
#include "tarot/reading_rules.h"

#include "tarot/window_texts.h"

namespace lumika {
namespace {

constexpr int BlinkingTicks = 21; // an odd number of toggles: the drawing ends up shown
constexpr int AnimationTicks = 30;
constexpr int SpreadCards = 7;

} // namespace

HexagramTick HexagramTickAfter(int ticksSoFar) {
    HexagramTick t;
    t.toggleDrawing = ticksSoFar < BlinkingTicks;
    t.playChorus = ticksSoFar == 0;
    // First true with 30 ticks done, that is on the 31st tick.
    t.finished = ticksSoFar + 1 > AnimationTicks;
    return t;
}

const char* PromptText(TurnMode mode) {
    return mode == TurnMode::User ? TarotText::PromptUserTurns : TarotText::PromptProgramTurns;
}

bool PromptKeepsBlinking(TurnMode mode, int turnedCount) {
    return mode != TurnMode::User || turnedCount < SpreadCards;
}

// `animationTicks` counts ticks already done. When the program turns the cards, `cardTurned` is
// ignored.
bool MayShowMeaning(ReadingPhase phase, int animationTicks, TurnMode mode, bool cardTurned,
                    bool meaningShown) {
    if (phase != ReadingPhase::SpreadLaidOut || animationTicks < AnimationTicks)
        return false;
    if (mode == TurnMode::User && !cardTurned)
        return false;
    return !meaningShown;
}

} // namespace lumika
