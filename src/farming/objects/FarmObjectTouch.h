#pragma once
// The blue banana: harvested the moment a touch begins on it.

#include "farming/objects/FarmObject.h"

class FarmObjectTouch : public FarmObject {
public:
    static constexpr const char* DISC_TEXTURE = "banana_touch";

    explicit FarmObjectTouch(FarmingContext& context) : FarmObject(context, DISC_TEXTURE) {}

    void loop(double dt) override { move(dt); }

protected:
    void onTouch(TouchEvent& event) override;
};
