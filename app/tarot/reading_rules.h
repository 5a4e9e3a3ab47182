#pragma once
// The decisions of a reading that do not depend on the window: its phases, who turns the
// cards, the hexagram animation's ticks, the prompt and when a touched card shows its meaning.

namespace lumika {

enum class ReadingPhase { Dealing = 0, WaitingForCut = 1, SpreadLaidOut = 2 };

enum class TurnMode { Program, User };

// The hexagram animation, one tick every 100 ms.
constexpr int HexagramTickMs = 100;
// The prompt blinks once a second.
constexpr int PromptBlinkMs = 1000;

struct HexagramTick {
    bool toggleDrawing = false; // the lines and shapes blink, then stay shown
    bool playChorus = false;
    bool finished = false; // the animation is over: prompt, captions and explanation show
};

// The tick that runs with `ticksSoFar` ticks already done.
HexagramTick HexagramTickAfter(int ticksSoFar);

const char* PromptText(TurnMode mode);

// The prompt stops blinking once the user has turned all seven spread cards.
bool PromptKeepsBlinking(TurnMode mode, int turnedCount);

// A touched card shows its meaning only once the spread is laid out and the hexagram drawn,
// only when turned if the user turns the cards, and not while another meaning is shown.
bool MayShowMeaning(ReadingPhase phase, int animationTicks, TurnMode mode, bool cardTurned,
                    bool meaningShown);

} // namespace lumika
