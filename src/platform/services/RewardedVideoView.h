#pragma once
// What the player sees of a rewarded video: a full-screen picture, a bar that fills and a
// countdown to the reward, and a close button that gives the reward up. The time counts on the
// frames it is shown in. Toast is the small line that a phone shows and takes away by itself.

#include <functional>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

class Quad;
class TextField;

class RewardedVideoView : public Sprite {
public:
    RewardedVideoView(Rect viewport, double seconds);

    // Told once: true when the countdown ran out, false when the player closed the video.
    std::function<void(bool watched)> onDone;

    double remainingSeconds() const { return remaining_; }
    Quad* closeButton() const { return closeButton_; }
    void closeEarly() { finish(false); }

private:
    void advance(double seconds);
    void finish(bool watched);

    Rect viewport_;
    double total_, remaining_;
    bool done_ = false;
    Quad* bar_ = nullptr;
    Quad* closeButton_ = nullptr;
    TextField* countdown_ = nullptr;
};

class Toast : public Sprite {
public:
    Toast(const std::string& text, Rect viewport, double seconds);

private:
    double remaining_;
};
