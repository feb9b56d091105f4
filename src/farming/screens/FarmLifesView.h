#pragma once
// The row of hearts in the farming HUD: one per life left. A lost life shrinks its heart away.

#include <memory>

#include "platform/display/Sprite.h"

class Juggler;
class Texture;

class FarmLifesView : public Sprite {
public:
    static constexpr float GAP = 10;
    static constexpr double SHRINK_TIME = 0.5;

    // Without a scheduler a lost heart goes at once.
    FarmLifesView(std::shared_ptr<Texture> texture, Juggler* juggler, float scaleFactor);

    void setLifes(int value);
    int lifesValue() const { return lifesValue_; }
    void dispose() override;

private:
    void removeLast();

    std::shared_ptr<Texture> texture_;
    Juggler* juggler_;
    float scaleFactor_;
    int lifesValue_ = 0;
};
