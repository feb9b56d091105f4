#pragma once
// The orange banana: scored at the press, then it must be held for half a second. While held it
// neither falls nor closes its circle, it follows the finger, and its disc swells; let go early,
// it is lost with "fail" and the score of the press counts for nothing.

#include "farming/objects/FarmObject.h"
#include "global/Const.h"

class FarmObjectHold : public FarmObject {
public:
    static constexpr const char* DISC_TEXTURE = "banana_hold";

    explicit FarmObjectHold(FarmingContext& context) : FarmObject(context, DISC_TEXTURE) {}

    void loop(double dt) override;
    void reset(bool resetToBirth = false) override;

    bool holded() const { return holded_; }
    // Hold time left, seconds.
    double holdedTime() const { return holdedTime_; }

protected:
    void onTouch(TouchEvent& event) override;

private:
    void press();
    bool holded_ = false;
    double holdedTime_ = 0;
    // The finger that holds the banana.
    int touchId_ = -1;
};
