/*
 * Builds a two-page tutorial overlay whose steps are chained by delayed calls and tweens on a
 * shared Juggler. A single state, action_, decides what the next touch does: nothing, turn the
 * page, or close. It is set only when a page has been laid out and is put back to none as soon as
 * a touch is accepted, so touches between pages have no effect. Closing removes the overlay from
 * its parent and then reports to the owner, while dispose detaches the tweens that still point at
 * the page text, the finger and the crosses.
 */
#include "siege/hud/pause/ShootingHelp.h"

#include <numbers>

#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/LinearGradientQuad.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"
#include "siege/SiegeContext.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/treasure/Treasure.h"
#include "ui/skin/UISkin.h"

namespace {
constexpr float SHADE_RIGHT_ALPHA = 0.25f;
constexpr float TITLE_HEIGHT = 320, TITLE_SIZE = 1.5f;
constexpr double FADE = 0.25;
// The lengths on this line are multiplied by s_ where they are used: at s_ 0.5 the text box is 60
// high and bobs by 5.
constexpr float PAGE1_INSET = 50, TEXT_HEIGHT = 120, BOB = 10;
constexpr double BOB_TIME = 0.5;
constexpr float FINGER_PIVOT_Y = 20, FINGER_REST = -0.2f, FINGER_PULLED = 0.1f;
constexpr float FINGER_PULL_X = -200, FINGER_PULL_Y = 50, FINGER_LIFT_SCALE = 1.25f;
constexpr double FINGER_APPEAR = 0.25, FINGER_PULL = 1, FINGER_LIFT = 0.33, FINGER_RETURN = 0.1;
constexpr float PAGE2_WIDTH = 1100, PAGE2_ABOVE = 50;
constexpr float CROSS_FROM_SCALE = 3, CROSS_FROM_ROTATION = 1, CROSS_SCALE = 1.5f, PULSE = 1.2f;
constexpr double CROSS_TIME = 0.2, PULSE_TIME = 0.45;
}  // namespace

ShootingHelp::ShootingHelp(Juggler& clock, AdvancedAssetsManager& hudAssets, float scaleFactor,
                           Point fingerTarget)
    : clock_(clock), assets_(hudAssets), s_(scaleFactor), target_(fingerTarget) {
    setName("howToPlay");
}

ShootingHelp::~ShootingHelp() = default;

// Building waits for the stage because the layout reads the stage size. built_ keeps a second
// arrival on the stage from adding the children again.
void ShootingHelp::onStageChanged(bool onStage) {
    if (!onStage || built_) return;
    built_ = true;
    build();
}

void ShootingHelp::build() {
    const Stage* st = stage();
    width_ = static_cast<float>(st->stageWidth());
    height_ = static_cast<float>(st->stageHeight());
    // Clear at the left, darker at the right, where the texts stand; it takes every touch.
    add<LinearGradientQuad>(0x000000, 0x000000, 0.0f, SHADE_RIGHT_ALPHA, LinearGradientQuad::DIRECTION_LEFT,
                            width_, height_);

    TextFormat titleFormat = UISkin::TEXTFORMAT_DEFAULT;
    titleFormat.size *= TITLE_SIZE;
    auto* title = add<TextField>(width_, TITLE_HEIGHT * s_, TITLE, titleFormat);
    title->setTouchable(false);
    title->setAlpha(0);
    clock_.tween(title, FADE).alpha(1);

    on<TouchEvent>(
        EventType::TOUCH,
        [this](TouchEvent& e) {
            if (e.getTouch(this, TouchPhase::began)) onTouchBegan();
        },
        guard());
    // action_ is still none until this call runs, so a touch in the first 0.8 seconds is taken by
    // the overlay but turns nothing.
    clock_.delayedCall(
        PAGE1_AT, [this] { showPage1(); }, guard());
}

void ShootingHelp::showPage1() {
    page_ = 1;
    TextFormat format = UISkin::TEXTFORMAT_DEFAULT;
    format.hAlign = HAlign::left;
    format.vAlign = VAlign::center;
    const float w = width_ - PAGE1_INSET * s_, h = TEXT_HEIGHT * s_;
    pageText_ = add<TextField>(w, h, PAGE_WEAPONS, format);
    pageText_->setTouchable(false);
    // The box sits directly above one weapon cell at the bottom of the stage. With s_ 1 and a
    // height of 1000, y is 1000 - 120 - 120 = 760, and the bob then moves it up to 750.
    const float y = height_ - WEAPON_CELL_HEIGHT * s_ - h;
    pageText_->setPosition(width_ - w, y);
    pageText_->setAlpha(0);
    TextField* text = pageText_;
    clock_.tween(text, FADE).alpha(1).then([this, text, y] {
        clock_.tween(text, BOB_TIME).y(y - BOB * s_).ease(Ease::out).reverse().repeat(0);
    });
    action_ = Action::nextPage;
}

void ShootingHelp::onTouchBegan() {
    switch (action_) {
        case Action::none: return;
        case Action::nextPage:
            // Cleared before the delay, so a second touch during the half second cannot schedule
            // page two twice.
            action_ = Action::none;
            if (pageText_) {
                // The tweens hold a raw pointer to the text, so they must go before the text is
                // removed.
                clock_.removeTweens(pageText_);
                pageText_->removeFromParent(true);
                pageText_ = nullptr;
            }
            clock_.delayedCall(
                PAGE2_AFTER, [this] { showPage2(); }, guard());
            return;
        case Action::close: close(); return;
    }
}

void ShootingHelp::showPage2() {
    page_ = 2;
    auto finger = assets_.getImage("finger");
    // The pivot is set in the image's unscaled units, so the scale is divided out. An image 100
    // wide on screen at scale 0.5 gets 100 / 2 / 0.5 = 100, half its natural 200.
    finger->setPivotX(finger->width() / 2 / finger->scaleX());
    finger->setPivotY(FINGER_PIVOT_Y);
    finger->setTouchable(false);
    finger_ = addChild(finger);
    finger_->setPosition(target_.x, target_.y);
    finger_->setAlpha(0);
    finger_->setRotation(FINGER_REST);
    loopFinger();

    TextFormat format = UISkin::TEXTFORMAT_DEFAULT;
    format.hAlign = HAlign::left;
    format.vAlign = VAlign::bottom;
    const float w = PAGE2_WIDTH * s_, h = TEXT_HEIGHT * s_;
    auto* text = add<TextField>(w, h, PAGE_SHOOT, format);
    text->setTouchable(false);
    text->setPosition(width_ - w, target_.y - PAGE2_ABOVE * s_ - h);
    text->setAlpha(0);
    clock_.tween(text, FADE).alpha(1);

    // Without a context or a world the page still shows its finger and text, just no crosses.
    if (context && context->world()) {
        SiegeWorld& world = *context->world();
        double delay = TARGET_FIRST;
        for (const auto& object : world.objects()) {
            if (!dynamic_cast<const Treasure*>(object.get())) continue;
            // The object's y is negated before the conversion, since display coordinates grow
            // downwards.
            const Point at = world.graphics().localToGlobal(
                {static_cast<float>(object->x()), static_cast<float>(-object->y())});
            auto cross = context->worldAssets().getImage("misc/target_1");
            cross->alignPivot();
            cross->setTouchable(false);
            Image* raw = addChild(cross);
            raw->setPosition(at.x, at.y);
            raw->setAlpha(0);
            raw->setScale(CROSS_FROM_SCALE);
            raw->setRotation(CROSS_FROM_ROTATION);
            // Each cross starts large, turned and transparent, and lands one step after the last:
            // at 1.133, 1.633, 2.133 seconds and so on. It then pulses between scale 1.5 and 1.5 *
            // 1.2 = 1.8.
            clock_.tween(raw, CROSS_TIME)
                .delay(delay)
                .rotation(std::numbers::pi_v<float> / 4)
                .scale(CROSS_SCALE)
                .alpha(1)
                .ease(Ease::in)
                .then([this, raw] {
                    clock_.tween(raw, PULSE_TIME).scale(CROSS_SCALE * PULSE).reverse().repeat(0);
                });
            crosshairs_.push_back(raw);
            delay += TARGET_STEP;
        }
    }
    action_ = Action::close;
}

// One round takes 0.25 + 1 + 0.33 + 0.1 = 1.68 seconds, and its last step calls this method again.
// The return to the target happens at alpha 0, so it is not seen, and it leaves the finger
// enlarged for the next appearance to shrink to 1.
void ShootingHelp::loopFinger() {
    if (!finger_) return;
    Image* f = finger_;
    const Point t = target_;
    // Appear and settle, pull, lift, return, and again.
    clock_.tween(f, FINGER_APPEAR).alpha(1).scale(1).ease(Ease::in).then([this, f, t] {
        clock_.tween(f, FINGER_PULL)
            .x(t.x + FINGER_PULL_X * s_)
            .y(t.y + FINGER_PULL_Y * s_)
            .rotation(FINGER_PULLED)
            .ease(Ease::out)
            .then([this, f, t] {
                clock_.tween(f, FINGER_LIFT)
                    .alpha(0)
                    .scale(FINGER_LIFT_SCALE)
                    .ease(Ease::in)
                    .then([this, f, t] {
                        clock_.tween(f, FINGER_RETURN)
                            .x(t.x)
                            .y(t.y)
                            .rotation(FINGER_REST)
                            .scale(FINGER_LIFT_SCALE)
                            .then([this] { loopFinger(); });
                    });
            });
    });
}

void ShootingHelp::close() {
    if (closed_) return;
    closed_ = true;
    action_ = Action::none;
    // The callback is moved to a local first, because removal disposes the overlay and nothing of
    // this object should be needed afterwards. The owner thus hears of the closing only once the
    // overlay has left its parent.
    std::function<void()> then = std::move(onClosed);
    onClosed = nullptr;
    removeFromParent(true);
    if (then) then();
}

void ShootingHelp::dispose() {
    removeEventListeners(EventType::TOUCH);
    // The callbacks of these tweens capture this and raw image pointers, so they are cancelled
    // before the base class disposes the children.
    if (finger_) clock_.removeTweens(finger_);
    for (Image* c : crosshairs_) clock_.removeTweens(c);
    if (pageText_) clock_.removeTweens(pageText_);
    finger_ = nullptr;
    pageText_ = nullptr;
    crosshairs_.clear();
    Sprite::dispose();
}
