#pragma once
// The character's own life on the window: her reactions to a left click and to the night
// hotspot, the idle blink and its mood (Timer3), the night urging while dropped files wait
// (Timer5), the doze (Timer10) and her sleep (Timer11). She shows her frames through the window;
// a reaction that must not be disturbed pauses the idle loop (Timer2), which the window owns
// with the free-resource monitor.

#include "core/ports/pointer_motion.h"
#include "core/services.h"
#include "main/character_rules.h"
#include "main/idle_watch.h"

#include <functional>
#include <initializer_list>
#include <memory>

namespace lumika {

class CharacterReactions {
public:
    struct Window {
        std::function<void(int frame)> showFrame;
        std::function<bool()> lowResources;
        std::function<int()> shownFrame;
    };
    // `motion`: the display's word of pointer motion; none: the doze looks every 100 ms.
    CharacterReactions(Services& services, Timer& idleLoop, PointerMotion* motion, Window window);
    ~CharacterReactions();
    void start(); // the mood, and the doze with SET_1

    void leftClick(); // a left-button release on the picture
    void hotspotDoubleClick();
    void filesTaken();    // files were dropped on her
    void clipHandedOut(); // a clipboard slot's text goes to the clipboard
    void clipTaken();     // the clipboard's text goes into a slot
    void idleBlink();     // Timer2's blink
    bool night() const;
    // While nobody can see her, her sleep and doze draw nothing; seen again, she shows what
    // they would have drawn meanwhile. The window rests its own idle loop.
    void setSeen(bool seen);

    // Hold still while files are taken or a file action runs; on again when it ends.
    void pauseIdle();
    void resumeIdle();
    // Dropped files wait: at night she urges the user every 8 s until an action or a step.
    void urgeWhileFilesWait();
    void stopUrging();

    Timer& Timer3() const { return *timer3_; }
    Timer& Timer5() const { return *timer5_; }
    DozeWatch& Timer10() const { return *timer10_; }
    Timer& Timer11() const { return *timer11_; }
    int NightTouchCount() const { return nightTouchCount_; }
    bool sleeping() const { return doze_.Sleeping; }

private:
    // One beat of a reaction: a frame shown, then a clip said, then a pause.
    static constexpr int NoFrame = -1;
    struct Beat {
        int frame = NoFrame;
        const char* clip = nullptr;
        double wait = 0;
    };
    void play(std::initializer_list<Beat> beats);
    void showFrame(int n) { window_.showFrame(n); }
    void fallAsleep();
    void wakeUp();
    void tickTimer3();
    void tickTimer5();
    void tickTimer11();
    void armSleepTick();

    Services& services_;
    Timer& idleLoop_;
    Window window_;
    int mood_ = 1;
    int nightTouchCount_ = 0;
    Doze doze_;
    std::unique_ptr<PolledPointerMotion> polledMotion_; // before the watch that is lent it
    std::unique_ptr<CatchUpTimer> timer3_;              // the mood, drawn when a blink needs it
    std::unique_ptr<Timer> timer5_, timer11_;
    std::unique_ptr<DozeWatch> timer10_;
    int sleepDraw_ = 4; // the draw Timer11 shows when it next fires (4: none)
    bool seen_ = true;
    long long unseenSince_ = 0; // civil milliseconds
};

} // namespace lumika
