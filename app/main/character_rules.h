#pragma once
// The character's frames and reactions as plain decisions over values.

#include <string>
#include <vector>

namespace lumika {

// What the idle animation shows: the first frame, a pause, the second frame. The night test is
// made afresh before each frame, so each is chosen separately.
struct IdleLook {
    bool lowResources = false;
    bool night = false;
    int nightTouchCount = 0;
};
int IdleFirstFrame(int mood, const IdleLook& look);
// Her frame while asleep for a draw of 1 to 4 (each second): 1 and 2–3 show her two sleeping
// frames (by night in her pajamas), 4 leaves the picture as it is (-1).
int SleepingFrame(int draw, bool night);
int IdleSecondFrame(int mood, const IdleLook& look);
double IdlePauseSeconds(int mood);

// The free-resource monitor of the 500 ms tick.
struct ResourceMonitor {
    int threshold = 20;
    bool warned = false;
    bool pinned = false;
};
struct ResourceTick {
    bool warn = false; // say "AH.WAV", "TAIHEN.WAV" now
    bool readoutsEnabled = false;
    bool readoutsEmptied = false; // above the threshold and not pinned: empty and disabled
};
ResourceTick CheckResources(ResourceMonitor& m, int systemFree);

// "S62%", "G40%", "U71%".
std::string ResourceReadout(char letter, int percent);

// "時間09:05分 S_62%:U_71%" from the time text "hh:mm:ss".
std::string MinimisedCaption(const std::string& timeText, int systemFree, int userFree);

// The menu's bands on Label11's own y, in twips (ends excluded); −1 outside every band.
int MenuBand(int yTwips);
// The highlight's top in pixels for a pointer at y twips, or −1 to leave it where it is.
int MenuHighlightTop(int yTwips);

// The doze detector: she falls asleep a minute after the pointer last moved, and wakes at its
// next move. Only a change of x + y counts as a move.
inline constexpr int DozeMinuteMs = 60000;
struct Doze {
    bool Sleeping = false;
    long LastCursorSum = 0;
};
struct DozeMove {
    bool counts = false; // x + y changed: the minute starts again
    bool wakes = false;  // and she was asleep
};
// The pointer is at (x, y) after it was seen to move.
DozeMove DozeMoved(Doze& d, int cursorX, int cursorY);
// The minute since the last counted move is up: true when she falls asleep now.
bool DozeMinuteUp(Doze& d);

// When the idle animation next blinks, drawn 500 ms tick by tick with the blink's own chance
// (Int(Rnd × 10) + 1 = 1) but at most `maxTicks` ahead; without a blink by then it draws again.
inline constexpr int IdleTickMs = 500;
struct NextBlink {
    int ticks = 1;      // from now, in 500 ms ticks
    bool blinks = true; // false: the draw ran out before a blink
};
class Random;
NextBlink DrawNextBlink(Random& random, int maxTicks = 120);

// The night hotspot's reaction for the count before it is incremented.
enum class HotspotReaction { None, Ah, Dameee, Hayaku, Lonely };
HotspotReaction NightHotspotReaction(int count);

} // namespace lumika
