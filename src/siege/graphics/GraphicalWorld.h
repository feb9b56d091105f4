#pragma once
// The picture of one siege level in six layers: sky, ground and parallax backdrop; the static
// decoration; nothing; the objects; particles; one-shot effects. Children are placed in world
// units with y down, so a world point (x, y) shows at (x, -y). The camera moves and scales it.

#include <array>
#include <functional>
#include <memory>

#include "engine/geom/Bounds.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

class ISiegeContext;
class Juggler;
class ParalaxBackground;
class SiegeIncorporialObject;

class GraphicalWorld : public Sprite {
public:
    static constexpr int LAYER_BACKGROUND = 0;
    static constexpr int LAYER_GAME_STATIC = 1;
    static constexpr int LAYER_FX_BACK = 2;
    static constexpr int LAYER_GAME_DYNAMIC = 3;
    static constexpr int LAYER_FX_FRONT_PARTICLES = 4;
    static constexpr int LAYER_FX_FRONT_ANIMATIONS = 5;
    static constexpr int LAYERS_COUNT = 6;
    static constexpr float X_BEFORE_ZERO = 400;

    GraphicalWorld(ISiegeContext& context, const Bounds& worldBounds, const Bounds& levelBounds,
                   Juggler* modeJuggler = nullptr);

    // After disposal the child is reported and not added; it lives to the end of the frame, so
    // that a caller may still tween it.
    template <class T>
    T* addChildToLayer(int index, std::shared_ptr<T> child) {
        T* raw = child.get();
        if (layers_[index]) {
            layers_[index]->addChild(std::move(child));
        } else {
            refuseChild(std::move(child));
        }
        return raw;
    }
    Sprite& layer(int index) { return *layers_[index]; }
    void remove(DisplayObject& child) { child.removeFromParent(true); }
    void addSlingshot(SiegeIncorporialObject& slingshot);
    // Calls setState of the slingshot when switching modes: 4 (off) in build mode, 0 otherwise.
    std::function<void(int state)> slingshotState;
    void handleGameModeChange(bool buildMode);
    void updateBackground(float x);
    void hide(DisplayObject& o) { o.setVisible(false); }
    // Removes and disposes whatever the two effect layers hold, and with it the tweens and clips
    // that played it. Particles of a ring are ended by their ring first, which keeps them.
    void clearEffects();
    void dispose() override;

    SiegeIncorporialObject* slingshot = nullptr;
    Image* floor = nullptr;
    Image* palm = nullptr;
    Image* flag1 = nullptr;
    Image* flag2 = nullptr;
    Image* limitTop = nullptr;
    ParalaxBackground* background = nullptr;
    Image* backgroundSolidFloor = nullptr;
    Image* backgroundSolidSky = nullptr;
    Sprite* outsideDim = nullptr;

private:
    void buildScenery(ISiegeContext& context);
    static void refuseChild(std::shared_ptr<DisplayObject> child);

    Bounds worldBounds_;
    Bounds levelBounds_;
    Juggler* modeJuggler_;
    std::array<Sprite*, LAYERS_COUNT> layers_{};
    bool disposed_ = false;
};
