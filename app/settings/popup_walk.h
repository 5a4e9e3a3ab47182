#pragma once
// The little animation along a pop-up's bottom edge, one step every 500 ms. Positions are
// twips in the pop-up.
//
// Carry walk (kinds 1 to 3): a mouse carries the pop-up's object rightwards 60 twips a step,
// turns at 3000, runs back 240 a step without it, turns at −480 and picks it up again (the
// object jumps to it).
// Procession (kind 4): two mice walk left 60 twips a step with the OK button between them, so
// the user has to catch it; at −480 the leader faces the viewer and they walk back right to
// 2640.

namespace lumika {

enum class Pose { None, FacingRight, FacingLeft, FacingViewer, Carried };

class PopupWalk {
public:
    // `kind` is the animation drawn at open, 1 … 4.
    explicit PopupWalk(int kind);

    void step();

    bool procession() const { return kind_ == 4; }
    int walkerLeft() const { return walkerLeft_; }
    int followerLeft() const { return followerLeft_; }
    int okLeft() const { return okLeft_; }
    Pose walker() const { return walker_; }
    Pose follower() const { return follower_; }

    static constexpr int Top = 600;
    static constexpr int OkStartLeft = 3120;

private:
    int kind_;
    int walkerX_;
    int walkerLeft_ = 120;
    int followerLeft_ = 1200;
    int okLeft_ = OkStartLeft;
    Pose walker_ = Pose::None;
    Pose follower_ = Pose::None;
};

} // namespace lumika
