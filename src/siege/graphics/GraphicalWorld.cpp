/*
 * Builds the scenery of a level once, in the constructor, and afterwards only changes its
 * visibility, alpha and position. The layers are made first because all scenery goes through
 * addChildToLayer, which picks the parent from layers_. Switching between building and shooting
 * runs tweens on the mode juggler, whose callbacks hold raw pointers to this world and its
 * children. For that reason disposal removes the tweens before the children go, and empties
 * layers_ so that late additions are refused.
 */
#include "siege/graphics/GraphicalWorld.h"

#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/parallax/ParalaxBackground.h"
#include "global/Log.h"
#include "platform/core/Graveyard.h"
#include "platform/display/Juggler.h"
#include "siege/graphics/SiegeBackgroundAssets.h"
#include "siege/graphics/SiegeIncorporialObject.h"
#include "siege/graphics/WorldArt.h"
#include "siege/world/ISiegeContext.h"

namespace {
constexpr float LAYER_FRONT_ALPHA = 0.99f;
constexpr float BACKDROP_Y = 3;
constexpr int BACKDROP_TILES = 3;
constexpr std::array<float, 3> BACKDROP_DEPTHS{0.95f, 0.6f, 0.3f};
constexpr float PALM_X = -209;
constexpr float FLOOR_Y = -30;
constexpr float FLOOR_TILES = 4;
constexpr float DIM_SIDE_WIDTH = 1000;
constexpr float DIM_TOP_HEIGHT = 1000;
constexpr float BUILD_ALPHA = 0.3f;
constexpr double DIM_IN = 0.55, DIM_OUT = 0.2, FLAG_IN = 0.3, FLAG_OUT = 0.4;
}  // namespace

GraphicalWorld::GraphicalWorld(ISiegeContext& context, const Bounds& worldBounds, const Bounds& levelBounds,
                               Juggler* modeJuggler)
    : worldBounds_(worldBounds), levelBounds_(levelBounds), modeJuggler_(modeJuggler) {
    // Layers are added from back to front, so the index is also the drawing order. Only the layer
    // of the dynamic objects takes touches; scenery and effects let them through.
    for (int i = 0; i < LAYERS_COUNT; ++i) {
        auto layer = std::make_shared<Sprite>();
        layer->setName("layer#" + std::to_string(i));
        layer->setTouchable(i == LAYER_GAME_DYNAMIC);
        if (i >= LAYER_FX_FRONT_PARTICLES) layer->setAlpha(LAYER_FRONT_ALPHA);
        layers_[i] = addChild(std::move(layer));
    }
    buildScenery(context);
}

void GraphicalWorld::buildScenery(ISiegeContext& context) {
    const float ww = static_cast<float>(worldBounds_.width()), wh = static_cast<float>(worldBounds_.height());
    SiegeBackgroundAssets bg(context);
    auto floorFill = bg.getSiegeBackgroundColorFloor();
    floorFill->setTiling(1, 1);
    // Sizes are cut to whole units before the shift: a world 1000.7 wide and 601 high gives a
    // ground 4000 wide and 150 high.
    floorFill->setWidth(static_cast<float>(static_cast<int>(ww) << 2));
    floorFill->setHeight(static_cast<float>(static_cast<int>(wh) >> 2));
    floorFill->setPosition(-X_BEFORE_ZERO, 0);
    backgroundSolidFloor = addChildToLayer(LAYER_BACKGROUND, floorFill);
    auto sky = bg.getSiegeBackgroundColorSky();
    sky->setWidth(static_cast<float>(static_cast<int>(ww) << 2));
    sky->setHeight(wh);
    // Raised by its full height, so that its lower edge meets the ground at y 0.
    sky->setPosition(-X_BEFORE_ZERO, -wh);
    backgroundSolidSky = addChildToLayer(LAYER_BACKGROUND, sky);
    // Without an asset manager there is no backdrop and background stays null, which
    // updateBackground checks for.
    if (AdvancedAssetsManager* assets = context.assets()) {
        auto backdrop = std::make_shared<ParalaxBackground>(*assets, ww, X_BEFORE_ZERO);
        for (int n = 1; n <= 3; ++n)
            backdrop->addLayer(bg.getSiegeBackgroundLayer(n), BACKDROP_DEPTHS[n - 1], BACKDROP_TILES);
        backdrop->setY(BACKDROP_Y);
        backdrop->setScale(static_cast<float>(context.scaleFactor()));
        background = addChildToLayer(LAYER_BACKGROUND, backdrop);
    }
    auto flag = [&](float x) {
        auto f = WorldArt::image(context, "misc/flag");
        // With the pivot at the foot, the flag stands on the ground line and the scaleY tweens
        // squash it towards its foot, not its top.
        f->setPivotY(f->height());
        f->setX(x);
        return addChildToLayer(LAYER_GAME_STATIC, f);
    };
    flag1 = flag(static_cast<float>(levelBounds_.x1()));
    flag2 = flag(static_cast<float>(levelBounds_.x2()));
    auto palmImage = bg.getSiegeBackgroundPalm();
    palmImage->setPosition(PALM_X, -palmImage->height());
    palm = addChildToLayer(LAYER_GAME_STATIC, palmImage);
    auto floorStrip = bg.getSiegeFloor();
    AdvancedAssetsManager::tileImage(*floorStrip, FLOOR_TILES);
    floorStrip->setPosition(-X_BEFORE_ZERO, FLOOR_Y);
    floor = addChildToLayer(LAYER_GAME_STATIC, floorStrip);

    auto dim = std::make_shared<Sprite>();
    // The level's top is measured upwards in world units, so it is negated wherever it becomes a
    // display y.
    const float levelTop = static_cast<float>(levelBounds_.y2());
    auto side = [&](float x) {
        auto d = WorldArt::image(context, "misc/dim");
        d->setWidth(DIM_SIDE_WIDTH);
        d->setHeight(levelTop);
        d->setPosition(x, -levelTop);
        dim->addChild(d);
    };
    // With a level from x 100 to 900 and a top of 500, the left panel covers x -900 to 100 and the
    // right one 900 to 1900, both from y -500 down to 0.
    side(static_cast<float>(levelBounds_.x1()) - DIM_SIDE_WIDTH);
    side(static_cast<float>(levelBounds_.x2()));
    auto top = WorldArt::image(context, "misc/dim");
    // Read while dim holds just the two side panels, so the top spans both and the level between
    // them: 2800 in the same example, starting at x -900. Adding the top before this would change
    // the measured width.
    top->setWidth(dim->width());
    top->setHeight(DIM_TOP_HEIGHT);
    top->setPosition(static_cast<float>(levelBounds_.x1()) - DIM_SIDE_WIDTH, -levelTop - DIM_TOP_HEIGHT);
    dim->addChild(top);
    outsideDim = addChildToLayer(LAYER_GAME_STATIC, dim);

    auto line = WorldArt::image(context, "misc/halfDot");
    line->setWidth(static_cast<float>(levelBounds_.width()));
    line->setPosition(static_cast<float>(levelBounds_.x1()), -levelTop - line->height());
    limitTop = addChildToLayer(LAYER_GAME_STATIC, line);
    // The marks of the buildable area show only in the editor's build mode.
    for (DisplayObject* mark :
         {static_cast<DisplayObject*>(flag1), static_cast<DisplayObject*>(flag2),
          static_cast<DisplayObject*>(outsideDim), static_cast<DisplayObject*>(limitTop)}) {
        mark->setVisible(false);
        mark->setAlpha(0);
    }
}

void GraphicalWorld::clearEffects() {
    // The layer pointers are null after disposal, and then there is nothing to clear.
    for (int i : {LAYER_FX_FRONT_PARTICLES, LAYER_FX_FRONT_ANIMATIONS})
        if (layers_[i]) layers_[i]->removeChildren(0, -1, true);
}

void GraphicalWorld::refuseChild(std::shared_ptr<DisplayObject> child) {
    error("Layers is null");
    // addChildToLayer still returns a raw pointer to the refused child, so ownership is passed on
    // here instead of ending with this call.
    Graveyard::bury(std::move(child));
}

void GraphicalWorld::addSlingshot(SiegeIncorporialObject& s) {
    // Kept as a plain pointer for later mode changes, so the slingshot object must outlive them;
    // its graphics are shared with the layer.
    slingshot = &s;
    addChildToLayer(LAYER_GAME_DYNAMIC, s.graphics);
}

void GraphicalWorld::handleGameModeChange(bool buildMode) {
    if (!modeJuggler_) return;
    Juggler& j = *modeJuggler_;
    if (palm) j.tween(palm, 0).alpha(buildMode ? BUILD_ALPHA : 1);
    if (slingshot) {
        slingshot->graphics->setAlpha(buildMode ? BUILD_ALPHA : 1);
        if (slingshotState) slingshotState(buildMode ? 4 : 0);
    }
    for (Image* flag : {flag1, flag2}) {
        // A quick switch back may find the previous tween still running. Left in place, its ending
        // would hide a flag that has just been shown.
        j.removeTweens(flag);
        if (buildMode) {
            flag->setVisible(true);
            j.tween(flag, FLAG_IN).y(0).alpha(1).scaleY(1).ease(Ease::outBack);
        } else {
            j.tween(flag, FLAG_OUT)
                .y(static_cast<float>(static_cast<int>(flag->height()) >> 1))
                .alpha(0)
                .scaleY(0.5f)
                .ease(Ease::inBack)
                .then([this, flag] { hide(*flag); });
        }
    }
    j.removeTweens(outsideDim);
    if (buildMode) {
        outsideDim->setVisible(true);
        limitTop->setVisible(true);
        j.tween(outsideDim, DIM_IN).alpha(1);
    } else {
        // Hidden only once the fade has ended, as hiding it at once would cut the fade short.
        j.tween(outsideDim, DIM_OUT).alpha(0).then([this] { hide(*outsideDim); });
        limitTop->setVisible(false);
    }
}

void GraphicalWorld::updateBackground(float x) {
    // The backdrop takes the negated x together with the world's current scale, so a change of
    // scale counts at the next call.
    if (background && background->visible()) background->updateLayers(-x, scaleX());
}

void GraphicalWorld::dispose() {
    if (disposed_) return;
    disposed_ = true;
    // Pending tweens would otherwise go on to touch freed children, and their callbacks this
    // world. The juggler belongs to someone else and must still exist here.
    if (modeJuggler_) {
        for (DisplayObject* o : {static_cast<DisplayObject*>(flag1), static_cast<DisplayObject*>(flag2),
                                 static_cast<DisplayObject*>(outsideDim), static_cast<DisplayObject*>(palm)})
            modeJuggler_->removeTweens(o);
    }
    layers_.fill(nullptr);
    Sprite::dispose();
}
