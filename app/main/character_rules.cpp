/*
 * Turns moods, draws, counts and positions into frame numbers, reactions, captions and menu
 * places, without timers or windows. Most functions depend on their arguments alone; the resource
 * check and the doze functions also update a small state that the caller keeps between calls, and
 * the blink draw takes numbers from the random source it is given.
 */
#include "main/character_rules.h"

#include "core/ports/random.h"

namespace lumika {

int SleepingFrame(int draw, bool night) {
    if (draw == 1)
        return night ? 27 : 25;
    if (draw <= 3)
        return night ? 28 : 26;
    return -1;
}

// Low resources win over night, and night over day. Mood 5 has frames of its own; the other moods
// share one set.
int IdleFirstFrame(int mood, const IdleLook& l) {
    const bool later = l.nightTouchCount >= 20;
    if (mood == 5)
        return l.lowResources ? 3 : l.night ? (later ? 14 : 13) : 19;
    return l.lowResources ? 8 : l.night ? (later ? 9 : 12) : 18;
}

int IdleSecondFrame(int mood, const IdleLook& l) {
    const bool later = l.nightTouchCount >= 20;
    if (mood == 5)
        return l.lowResources ? 20 : l.night ? (later ? 7 : 11) : 10;
    return l.lowResources ? 21 : l.night ? (later ? 7 : 11) : 0;
}

double IdlePauseSeconds(int mood) {
    return mood == 5 ? 0.5 : 0.3;
}

ResourceTick CheckResources(ResourceMonitor& m, int systemFree) {
    ResourceTick t;
    // The threshold itself counts as low, and a warning is given once per dip: at a threshold of
    // 20, readings of 25, 20, 18, 22, 19 warn at 20 and again at 19.
    const bool low = systemFree <= m.threshold;
    if (!low) {
        m.warned = false;
    } else if (!m.warned) {
        t.warn = true;
        m.warned = true;
    }
    t.readoutsEmptied = !low && !m.pinned;
    t.readoutsEnabled = low || m.pinned;
    return t;
}

std::string ResourceReadout(char letter, int percent) {
    return std::string(1, letter) + std::to_string(percent) + "%";
}

std::string MinimisedCaption(const std::string& timeText, int systemFree, int userFree) {
    // The first five characters drop the seconds: "09:05:30" gives "09:05".
    return "時間" + timeText.substr(0, 5) + "分 S_" + std::to_string(systemFree) + "%:U_" +
           std::to_string(userFree) + "%";
}

int MenuBand(int y) {
    static const int edges[] = {0, 550, 800, 1050, 1350, 1650, 2000};
    for (int band = 0; band < 6; ++band)
        if (y > edges[band] && y < edges[band + 1])
            return band;
    return -1;
}

int MenuHighlightTop(int y) {
    const int band = MenuBand(y);
    if (band < 0 || (band == 0 && y <= 400))
        return -1;
    // Rows are 18 pixels apart, the first at 2: y = 900 lies in band 2 and gives 2 + 36 = 38.
    return 2 + 18 * band;
}

DozeMove DozeMoved(Doze& d, int x, int y) {
    // A move of +5 in x and -5 in y leaves the sum unchanged and so neither wakes her nor restarts
    // the minute.
    const long sum = static_cast<long>(x) + y;
    if (sum == d.LastCursorSum)
        return {};
    d.LastCursorSum = sum;
    const bool wakes = d.Sleeping;
    d.Sleeping = false;
    return {true, wakes};
}

bool DozeMinuteUp(Doze& d) {
    // Already asleep: false keeps the caller from putting her to sleep twice.
    if (d.Sleeping)
        return false;
    d.Sleeping = true;
    return true;
}

NextBlink DrawNextBlink(Random& random, int maxTicks) {
    for (int tick = 1; tick <= maxTicks; ++tick)
        if (RandomFrom1To(random, 10) == 1)
            return {tick, true};
    // At the default 120 ticks of 500 ms this is a minute ahead; the caller must draw again, not
    // blink.
    return {maxTicks, false};
}

HotspotReaction NightHotspotReaction(int count) {
    switch (count) {
    case 1:
    case 3:
    case 4:
    case 7:
    case 11:
    case 14:
        return HotspotReaction::Ah;
    case 0:
    case 6:
    case 10:
    case 17:
        return HotspotReaction::Dameee;
    case 20:
    case 21:
        return HotspotReaction::Hayaku;
    default:
        // Gaps such as 2, 5, 22 and 23 give no reaction; from 24 on it is Lonely.
        return count >= 24 ? HotspotReaction::Lonely : HotspotReaction::None;
    }
}

} // namespace lumika
