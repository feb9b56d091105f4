/*
 * Builds the dim and the rays when the overlay first reaches the stage, then turns the rays from a
 * frame listener that also calls onFrame() with real time. Both ways out, onOk() and onRestart(),
 * go through die(), which clears alive_ and leads to dispose(). What is needed after that is taken
 * into locals beforehand, since the object may be gone.
 */
#include "siege/hud/end/EndScreenPad.h"

#include <cmath>
#include <numbers>

#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"

namespace {
constexpr float TURN = 2 * std::numbers::pi_v<float>;
constexpr float FIRST_TURN = 0.01f, SECOND_TURN = -0.007f;

// Keeps the angle from growing without end: 6.29 becomes about 0.007. fmod keeps the sign, so the
// ray turning backwards works too.
float withinOneTurn(float angle) { return std::fmod(angle, TURN); }
}  // namespace

EndScreenPad::EndScreenPad(SiegeContext& c, ShootingGameResult result, std::function<void()> continueAction)
    : context(c),
      assetsUI(c.assetsUI()),
      juggler(c.uiJuggler()),
      scaleFactor(static_cast<float>(c.scaleFactor())),
      screenWidth(static_cast<float>(c.stageWidth())),
      screenHeight(static_cast<float>(c.stageHeight())),
      margin(MARGIN * scaleFactor),
      result_(std::move(result)),
      continueAction_(std::move(continueAction)) {
    setName("endScreen");
    baseLayer = add<Sprite>();
    uiLayer = add<Sprite>();
}

EndScreenPad::~EndScreenPad() = default;

void EndScreenPad::onStageChanged(bool onStage) {
    if (!onStage || built_ || !alive_) return;
    built_ = true;
    onAddedToStage();
}

void EndScreenPad::onAddedToStage() {
    // The dim takes every touch, so nothing of the game below can be touched.
    auto dim = assetsUI.getImage("dim", true);
    // Twice the screen and shifted back by half of it: 800 wide covers -400 to 1200, so moving the
    // overlay a little uncovers no edge.
    dim->setWidth(screenWidth * 2);
    dim->setHeight(screenHeight * 2);
    dim->setPosition(-screenWidth / 2, -screenHeight / 2);
    dim->setAlpha(0);
    Image* rawDim = baseLayer->addChild(dim);
    juggler.tween(rawDim, DIM_TIME).alpha(1);

    for (Image*& ray : rays_) {
        auto image = assetsUI.getImage("rays1");
        image->alignPivot();
        image->setPosition(screenWidth / 2, screenHeight / 2);
        image->setAlpha(RAYS_ALPHA);
        image->setTouchable(false);
        ray = baseLayer->addChild(image);
        juggler.tween(ray, RAYS_TIME).scale(RAYS_SCALE);
    }
    context.addFrameListener(this, [this](double) {
        turnRays();
        onFrame(context.realTimeDelta());
    });
    listening_ = true;
}

void EndScreenPad::turnRays() {
    if (rays_[0]) rays_[0]->setRotation(withinOneTurn(rays_[0]->rotation() + FIRST_TURN));
    if (rays_[1]) rays_[1]->setRotation(withinOneTurn(rays_[1]->rotation() + SECOND_TURN));
}

void EndScreenPad::flash() {
    for (Image* ray : rays_) {
        if (!ray) continue;
        // A fade still running would pull the alpha down against the new flash.
        juggler.removeTweens(ray);
        ray->setAlpha(1);
        juggler.tween(ray, FLASH_TIME).alpha(RAYS_ALPHA);
    }
}

void EndScreenPad::onOk() {
    if (!alive_) return;
    // Moved into a local because die() may destroy this object, and cleared so the action can't
    // run twice.
    std::function<void()> then = std::move(continueAction_);
    continueAction_ = nullptr;
    die();
    if (then) then();
}

void EndScreenPad::onRestart() {
    if (!alive_) return;
    // Fetched before die(), after which the context member may no longer be readable.
    SiegeScr& screen = context.screen;
    die();
    screen.restartInitLevel();
}

void EndScreenPad::die() {
    if (!alive_) return;
    alive_ = false;
    // Removal from a parent disposes as well; without a parent dispose() has to be called
    // directly.
    if (parent())
        removeFromParent(true);
    else
        dispose();
}

void EndScreenPad::dispose() {
    alive_ = false;
    // The listener is removed only from a context that still lives, and only if onAddedToStage()
    // added it.
    if (listening_ && !context.GameContext::disposed()) context.removeFrameListener(this);
    listening_ = false;
    // The tweens refer to the rays by plain pointer, so they go before Sprite::dispose() releases
    // the children.
    for (Image* ray : rays_)
        if (ray) juggler.removeTweens(ray);
    rays_[0] = rays_[1] = nullptr;
    Sprite::dispose();
}
