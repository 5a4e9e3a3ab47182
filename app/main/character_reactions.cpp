#include "main/character_reactions.h"

namespace lumika {

CharacterReactions::CharacterReactions(Services& services, Timer& idleLoop, PointerMotion* motion,
                                       Window window)
    : services_(services), idleLoop_(idleLoop), window_(std::move(window)) {
    Scheduler& s = services_.scheduler;
    timer3_ = std::make_unique<CatchUpTimer>(services_.clock, 5000, [this] { tickTimer3(); });
    timer5_ = s.createTimer(8000, [this] { tickTimer5(); });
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
    timer10_->setEnabled(services_.state.settings.setOn(1));
}

CharacterReactions::~CharacterReactions() {
    timer10_.reset(); // it stops the pointer watch it was lent
}

bool CharacterReactions::night() const {
    return services_.voice.IsNight();
}

void CharacterReactions::leftClick() {
    Voice& v = services_.voice;
    const int r = RandomFrom1To(services_.random, 10);
    if (r <= 3) {
        if (night()) {
            v.PlayVoice("URESII.WAV");
        } else {
            showFrame(4);
            v.PlayVoice("UFUT.WAV");
            v.WaitSeconds(0.5);
            showFrame(1);
        }
    } else if (r == 4) {
        if (night())
            nightLeftClick();
        else
            dayLeftClick();
    }
}

void CharacterReactions::nightLeftClick() {
    Voice& v = services_.voice;
    const bool later = nightTouchCount_ >= 20;
    showFrame(later ? 22 : 15);
    v.PlayVoice("UFUT.WAV");
    v.WaitSeconds(1);
    v.PlayVoice("HAYAKU.WAV");
    v.WaitSeconds(2);
    showFrame(later ? 14 : 13);
}

void CharacterReactions::dayLeftClick() {
    Voice& v = services_.voice;
    // Undisturbed by the idle animation for its whole length.
    idleLoop_.setEnabled(false);
    showFrame(3);
    v.PlayVoice("HIDOI.WAV");
    v.WaitSeconds(1);
    showFrame(8);
    v.WaitSeconds(1);
    showFrame(2);
    idleLoop_.setEnabled(true);
}

void CharacterReactions::hotspotDoubleClick() {
    if (!night())
        return;
    Voice& v = services_.voice;
    const HotspotReaction reaction = NightHotspotReaction(nightTouchCount_);
    switch (reaction) {
    case HotspotReaction::Ah:
    case HotspotReaction::Dameee:
        showFrame(12);
        v.PlayVoice(reaction == HotspotReaction::Ah ? "AH.WAV" : "DAMEEE.WAV");
        v.WaitSeconds(0.5);
        showFrame(13);
        break;
    case HotspotReaction::Hayaku:
        showFrame(22);
        v.PlayVoice("AH.WAV");
        v.PlayVoice("DAMEEE.WAV");
        v.WaitSeconds(0.5);
        v.PlayVoice("HAYAKU.WAV");
        v.WaitSeconds(3);
        showFrame(7);
        break;
    case HotspotReaction::Lonely:
        lonelyReaction();
        nightTouchCount_ = -1;
        break;
    case HotspotReaction::None:
        break;
    }
    ++nightTouchCount_;
}

void CharacterReactions::filesTaken() {
    Voice& v = services_.voice;
    if (night()) {
        v.PlayVoice("URESII.WAV");
        return;
    }
    showFrame(5);
    v.PlayVoice("HAIT.WAV");
    v.WaitSeconds(0.5);
    showFrame(6);
    v.PlayVoice("DOKONI.WAV");
    v.WaitSeconds(0.5);
    showFrame(16);
}

void CharacterReactions::clipHandedOut() {
    Voice& v = services_.voice;
    if (night()) {
        showFrame(nightTouchCount_ > 20 ? 22 : 15);
        v.PlayVoice("TAISETU.WAV");
        v.WaitSeconds(1);
        showFrame(nightTouchCount_ > 20 ? 14 : 13);
        return;
    }
    showFrame(10);
    v.WaitSeconds(0.5);
    showFrame(17);
    v.PlayVoice("KOREDE.WAV");
}

void CharacterReactions::clipTaken() {
    Voice& v = services_.voice;
    if (night()) {
        v.PlayVoice("UFUT.WAV");
        return;
    }
    showFrame(5);
    v.PlayVoice("HAIT.WAV");
    v.WaitSeconds(0.5);
    showFrame(16);
}

void CharacterReactions::lonelyReaction() {
    Voice& v = services_.voice;
    idleLoop_.setEnabled(false);
    showFrame(23);
    v.PlayVoice("UFUT.WAV");
    showFrame(24);
    v.PlayVoice("SAMISII.WAV");
    showFrame(23);
    v.PlayVoice("TAISETU.WAV");
    for (int frame : {24, 23, 24, 23, 24}) {
        v.WaitSeconds(1);
        showFrame(frame);
    }
    v.WaitSeconds(1);
    idleLoop_.setEnabled(true);
}

void CharacterReactions::idleBlink() {
    auto look = [this] { return IdleLook{window_.lowResources(), night(), nightTouchCount_}; };
    timer3_->catchUp();
    showFrame(IdleFirstFrame(mood_, look()));
    services_.voice.WaitSeconds(IdlePauseSeconds(mood_));
    timer3_->catchUp(); // the mood may have been drawn again during the pause
    showFrame(IdleSecondFrame(mood_, look()));
}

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
    if (!night()) {
        timer5_->setEnabled(false);
        return;
    }
    if (RandomFrom1To(services_.random, 2) == 2)
        services_.voice.PlayVoice("HAYAKU.WAV");
}

void CharacterReactions::fallAsleep() {
    Voice& v = services_.voice;
    idleLoop_.setEnabled(false);
    timer3_->setEnabled(false);
    if (!night()) {
        showFrame(1);
        v.WaitSeconds(1);
        showFrame(10);
        v.WaitSeconds(1);
        showFrame(19);
        v.WaitSeconds(2);
    }
    timer11_->setEnabled(true);
}

void CharacterReactions::wakeUp() {
    idleLoop_.setEnabled(true);
    timer3_->setEnabled(true);
    timer11_->setEnabled(false);
    showFrame(night() ? 11 : 5);
}

void CharacterReactions::tickTimer11() {
    const int r = RandomFrom1To(services_.random, 4);
    const bool n = night();
    if (r == 1)
        showFrame(n ? 27 : 25);
    else if (r <= 3)
        showFrame(n ? 28 : 26);
}

} // namespace lumika
