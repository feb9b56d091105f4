#pragma once
// Anything a juggler advances: tweens, delayed calls, frame animations, other jugglers.

class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};
