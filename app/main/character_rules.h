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

// The doze detector of the 100 ms tick: one cursor query and an addition.
struct Doze {
    int IdleTicks = 0;
    bool Sleeping = false;
    long LastCursorSum = 0;
};
enum class DozeChange { None, FallAsleep, WakeUp };
DozeChange DozeTick(Doze& d, int cursorX, int cursorY);

// The night hotspot's reaction for the count before it is incremented.
enum class HotspotReaction { None, Ah, Dameee, Hayaku, Lonely };
HotspotReaction NightHotspotReaction(int count);

} // namespace lumika
