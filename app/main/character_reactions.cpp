#include "main/character_reactions.h"

#include "main/clock/due_times.h"

namespace lumika {

CharacterReactions::CharacterReactions(Services& services, Timer& idleLoop, PointerMotion* motion,
                                       Window window)
    : services_(services), idleLoop_(idleLoop), window_(std::move(window)) {
    Scheduler& s = services_.scheduler;
    timer3_ = std::make_unique<CatchUpTimer>(services_.clock, 5000, [this] { tickTimer3(); });
    timer5_ = s.createTimer(8000, [this] { tickTimer5(); });
    // The polled watch is made only when the caller lends none; either way the doze watch below
    // borrows it and does not own it.
    if (!motion) {
        polledMotion_ = std::make_unique<PolledPointerMotion>(s);
        motion = polledMotion_.get();
    }
    timer10_ = std::make_unique<DozeWatch>(
        s, services_.system, *motion, doze_, [this] { fallAsleep(); }, [this] { wakeUp(); });
    timer11_ = s.createTimer(1000, [this] { tickTimer11(); });
}

void CharacterReactions::start() {
    timer3_->setEnabled(true);
    timer10_->setEnabled(services_.state.settings.doze());
}

CharacterReactions::~CharacterReactions() {
    timer10_.reset(); // it stops the pointer watch it was lent
}

bool CharacterReactions::night() const {
    return services_.voice.IsNight();
}

// Each part of a beat is optional and they run in this order: {1} just shows frame 1, while
// {NoFrame, "HAYAKU.WAV", 2} keeps the picture, says the clip and waits two seconds.
void CharacterReactions::play(std::initializer_list<Beat> beats) {
    Voice& v = services_.voice;
    for (const Beat& b : beats) {
        if (b.frame >= 0)
            showFrame(b.frame);
        if (b.clip)
            v.PlayVoice(b.clip);
        if (b.wait > 0)
            v.WaitSeconds(b.wait);
    }
}

void CharacterReactions::leftClick() {
    // Draws 1 to 3 please her, 4 annoys her, and 5 to 10 do nothing, so six clicks in ten pass
    // without a reaction.
    const int r = RandomFrom1To(services_.random, 10);
    if (r <= 3) {
        if (night())
            services_.voice.PlayVoice("URESII.WAV");
        else
            play({{4, "UFUT.WAV", 0.5}, {1}});
    } else if (r == 4) {
        if (night()) {
            // Read once, so that the opening and closing frames belong together (22 with 14, 15
            // with 13) even if the count changes during the pauses.
            const bool later = nightTouchCount_ >= 20;
            play({{later ? 22 : 15, "UFUT.WAV", 1}, {NoFrame, "HAYAKU.WAV", 2}, {later ? 14 : 13}});
        } else {
            // Undisturbed by the idle animation for its whole length.
            idleLoop_.setEnabled(false);
            play({{3, "HIDOI.WAV", 1}, {8, nullptr, 1}, {2}});
            idleLoop_.setEnabled(true);
        }
    }
}

// Double clicks by day are not counted. At night each one moves the count on, even where there is
// no reaction: at 2 nothing is shown, but the next double click finds 3 and gets Ah.
void CharacterReactions::hotspotDoubleClick() {
    if (!night())
        return;
    const HotspotReaction reaction = NightHotspotReaction(nightTouchCount_);
    switch (reaction) {
    case HotspotReaction::Ah:
    case HotspotReaction::Dameee:
        play({{12, reaction == HotspotReaction::Ah ? "AH.WAV" : "DAMEEE.WAV", 0.5}, {13}});
        break;
    case HotspotReaction::Hayaku:
        play({{22, "AH.WAV"}, {NoFrame, "DAMEEE.WAV", 0.5}, {NoFrame, "HAYAKU.WAV", 3}, {7}});
        break;
    case HotspotReaction::Lonely:
        idleLoop_.setEnabled(false);
        play({{23, "UFUT.WAV"},
              {24, "SAMISII.WAV"},
              {23, "TAISETU.WAV", 1},
              {24, nullptr, 1},
              {23, nullptr, 1},
              {24, nullptr, 1},
              {23, nullptr, 1},
              {24, nullptr, 1}});
        idleLoop_.setEnabled(true);
        // The increment below turns this into 0, so the cycle of reactions starts again from the
        // first.
        nightTouchCount_ = -1;
        break;
    case HotspotReaction::None:
        break;
    }
    ++nightTouchCount_;
}

void CharacterReactions::filesTaken() {
    if (night())
        services_.voice.PlayVoice("URESII.WAV");
    else
        play({{5, "HAIT.WAV", 0.5}, {6, "DOKONI.WAV", 0.5}, {16}});
}

void CharacterReactions::clipHandedOut() {
    if (night()) {
        play({{nightTouchCount_ > 20 ? 22 : 15, "TAISETU.WAV", 1}});
        showFrame(nightTouchCount_ > 20 ? 14 : 13); // the count as it is after the wait
    } else {
        play({{10, nullptr, 0.5}, {17, "KOREDE.WAV"}});
    }
}

void CharacterReactions::clipTaken() {
    if (night())
        services_.voice.PlayVoice("UFUT.WAV");
    else
        play({{5, "HAIT.WAV", 0.5}, {16}});
}

void CharacterReactions::idleBlink() {
    // A function rather than a value: night, resources and touch count are read again for the
    // second frame, as they may change during the pause.
    auto look = [this] { return IdleLook{window_.lowResources(), night(), nightTouchCount_}; };
    // Brings the mood up to date before it chooses the frame and the length of the pause.
    timer3_->catchUp();
    showFrame(IdleFirstFrame(mood_, look()));
    services_.voice.WaitSeconds(IdlePauseSeconds(mood_));
    timer3_->catchUp(); // the mood may have been drawn again during the pause
    showFrame(IdleSecondFrame(mood_, look()));
}

// Stops the blink and the mood draws but not the doze watch; each call needs a later resumeIdle,
// or she stays still.
void CharacterReactions::pauseIdle() {
    idleLoop_.setEnabled(false);
    timer3_->setEnabled(false);
}

void CharacterReactions::resumeIdle() {
    idleLoop_.setEnabled(true);
    timer3_->setEnabled(true);
}

void CharacterReactions::urgeWhileFilesWait() {
    if (night())
        timer5_->setEnabled(true);
}

void CharacterReactions::stopUrging() {
    timer5_->setEnabled(false);
}

void CharacterReactions::tickTimer3() {
    mood_ = RandomFrom1To(services_.random, 5);
}

void CharacterReactions::tickTimer5() {
    // Morning ends the urging from inside the tick, so nobody has to call stopUrging at daybreak.
    if (!night()) {
        timer5_->setEnabled(false);
        return;
    }
    // Half the ticks stay silent, so at one tick every 8 s she speaks about every 16 s on average.
    if (RandomFrom1To(services_.random, 2) == 2)
        services_.voice.PlayVoice("HAYAKU.WAV");
}

void CharacterReactions::fallAsleep() {
    idleLoop_.setEnabled(false);
    timer3_->setEnabled(false);
    if (!night()) {
        if (seen_)
            play({{1, nullptr, 1}, {10, nullptr, 1}, {19, nullptr, 2}});
        else
            showFrame(19); // where the frames nobody sees would have ended
    }
    armSleepTick();
}

void CharacterReactions::setSeen(bool seen) {
    if (seen == seen_)
        return;
    seen_ = seen;
    if (!seen) {
        unseenSince_ = CivilMs(services_.clock.now());
        timer11_->setEnabled(false);
        timer10_->setSeen(false);
        return;
    }
    timer10_->setSeen(true); // may wake her: the pointer moved meanwhile
    if (doze_.Sleeping) {
        // One draw stands for the seconds nobody saw.
        sleepDraw_ = RandomFrom1To(services_.random, 4);
        tickTimer11();
        return;
    }
    const long long away = CivilMs(services_.clock.now()) - unseenSince_;
    if (!idleLoop_.enabled() || away < IdleTickMs)
        return; // a reaction holds her picture, or no blink could have come
    // The blinks nobody saw ended on the rest frame of the mood and the time of day now.
    timer3_->catchUp();
    showFrame(IdleSecondFrame(mood_, {window_.lowResources(), night(), nightTouchCount_}));
}

void CharacterReactions::wakeUp() {
    idleLoop_.setEnabled(true);
    timer3_->setEnabled(true);
    timer11_->setEnabled(false);
    // Timer11 is off by now, so no sleeping frame can follow this one.
    showFrame(night() ? 11 : 5);
}

// Asleep, each second draws her next frame, and most draws show the frame she already shows.
// Those seconds are drawn ahead, so Timer11 fires once, at the second whose draw changes her
// picture, instead of waking the program every second for nothing.
void CharacterReactions::armSleepTick() {
    constexpr int MostSecondsAhead = 60;
    if (!seen_) {
        timer11_->setEnabled(false); // drawn again when she is seen
        return;
    }
    const int shown = window_.shownFrame();
    const bool n = night();
    int seconds = 1;
    for (;; ++seconds) {
        sleepDraw_ = RandomFrom1To(services_.random, 4);
        const int frame = SleepingFrame(sleepDraw_, n);
        if ((frame != NoFrame && frame != shown) || seconds == MostSecondsAhead)
            break;
    }
    timer11_->setInterval(seconds * 1000);
    timer11_->setEnabled(true);
}

void CharacterReactions::tickTimer11() {
    // The draw is kept rather than the frame, so night is tested when the timer fires and she
    // wears the right clothes if it fell meanwhile.
    const int frame = SleepingFrame(sleepDraw_, night());
    if (frame != NoFrame)
        showFrame(frame);
    armSleepTick();
}

} // namespace lumika
