/*
 * Computes the pop-up animation as plain numbers and poses, without touching a widget; the window
 * calls step and then reads the positions.
 */
#include "settings/popup_walk.h"

namespace lumika {

// Each walk starts at a turning point, so the first step already sets the walker's pose.
PopupWalk::PopupWalk(int kind) : kind_(kind), walkerX_(kind == 4 ? 2640 : -480) {}

void PopupWalk::step() {
    // Shows the position reached by the previous step; the move below counts for the next one.
    walkerLeft_ = walkerX_;
    if (procession()) {
        followerLeft_ = walkerX_ + 1200;
        okLeft_ = walkerX_ + 480;
        if (walkerX_ >= 2640) {
            walker_ = Pose::FacingRight;
            follower_ = Pose::FacingLeft;
        }
        if (walkerX_ <= -480) {
            walker_ = Pose::FacingViewer;
            follower_ = Pose::FacingLeft;
        }
        walkerX_ += walker_ == Pose::FacingViewer ? 60 : -60;
        return;
    }
    follower_ = Pose::Carried;
    // The turns compare with a range because steps can pass the mark: 3000 less 15 times 240 is
    // -600, beyond -480.
    if (walkerX_ >= 3000)
        walker_ = Pose::FacingLeft;
    if (walkerX_ <= -480)
        walker_ = Pose::FacingRight;
    if (walker_ == Pose::FacingRight) {
        walkerX_ += 60;
        followerLeft_ = walkerX_ + 360;
    } else {
        walkerX_ -= 240;
    }
}

} // namespace lumika
