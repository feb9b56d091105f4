/*
 * Carries one banana from birth to harvest or loss and back again. `reset` draws new timing and
 * hides the banana; `move` counts down the delay, then lowers it and closes the circle. A press is
 * rated by `timingCheck`, whose score and rating `harvest` later sends to the game, while `die`
 * reports a loss. Both endings set `stopped_`, which freezes `move` and `hitTest`, and start a
 * tween whose completion calls `reset`, so the juggler must keep running for the next life to
 * come.
 */
#include "farming/objects/FarmObject.h"

#include <fmt/format.h>
#include "engine/utils/MathF.h"

#include "farming/FarmingContext.h"
#include "global/Chars.h"
#include "platform/display/Juggler.h"
#include "platform/display/Touch.h"
#include "ui/skin/UISkin.h"

namespace {
// The pivot sits in the middle, so parts left at 0,0 share one centre and scale around it.
std::shared_ptr<Image> centred(const std::shared_ptr<Texture>& texture) {
    auto image = std::make_shared<Image>(texture);
    image->alignPivot();
    image->setTouchable(false);
    return image;
}
}  // namespace

FarmObject::FarmObject(FarmingContext& context, const std::string& discTexture) : context(context) {
    disc_ = addChild(centred(context.texture(discTexture)));
    // The disc gets the diameter the timing maths uses, whatever size its texture has.
    disc_->setWidth(static_cast<float>(FarmTiming::DISC));
    disc_->setHeight(static_cast<float>(FarmTiming::DISC));
    banana_ = addChild(centred(context.texture("banana")));
    circle_ = addChild(centred(context.texture("circle")));
    circle_->setScale(0);
    label_ = addChild(centred(context.texture("miss")));
    label_->setVisible(false);
    text_ = add<TextField>(TEXT_WIDTH, TEXT_HEIGHT, "", UISkin::TEXTFORMAT_BIG);
    text_->alignPivot();
    text_->setTouchable(false);
    text_->setVisible(false);
    puff_ = add<MovieClip>(context.puffFrames(), PUFF_FPS);
    puff_->alignPivot();
    puff_->setTouchable(false);
    puff_->setLoop(false);
    puff_->setVisible(false);
    puff_->stop();
    context.juggler().add(puff_, puff_->guard());
    // A new banana waits unseen for its first life.
    setVisible(false);
    on<TouchEvent>(EventType::TOUCH, [this](TouchEvent& e) { onTouch(e); });
}

double FarmObject::puffTime() const { return puff_->totalTime(); }

void FarmObject::reset(bool resetToBirth) {
    disc_->setVisible(true);
    banana_->setVisible(true);
    circle_->setScale(1);
    circle_->setVisible(true);
    puff_->setVisible(false);
    puff_->stop();
    // From here `move` counts down the start delay; the banana stays hidden until that has run
    // out.
    stopped_ = false;
    setVisible(false);
    timing_.respawn(context.bananaWorld, resetToBirth);
    setPosition(timing_.x, timing_.y);
}

void FarmObject::move(double dt) {
    if (stopped_) return;
    if (timing_.startDelay > 0) {
        timing_.startDelay -= dt;
        // The step that ends the delay only shows the banana; falling starts with the next step.
        // Touch is switched on again because `hide` switched it off.
        if (timing_.startDelay <= 0) {
            setVisible(true);
            setTouchable(true);
        }
        return;
    }
    setY(static_cast<float>(y() + timing_.speedFalling * dt));
    circle_->setScale(static_cast<float>(circle_->scaleX() - timing_.circleTime * dt));
    // The angle follows from the height and not from time: at y 300 the banana stands at 300 / 5 =
    // 60 degrees.
    banana_->setRotation(static_cast<float>(MathF::deg2rad(y() / UNITS_PER_DEGREE)));
    if (FarmTiming::circleOnDisc(circle_->scaleX())) die(FarmRating::miss);
}

void FarmObject::timingCheck() {
    // Reads the circle as it stands now, so it must run before anything resets the scale. The
    // label comes before the score text, which rises higher when it finds the label visible.
    const double percent = FarmTiming::percentTiming(circle_->scaleX());
    score_ = FarmTiming::scoreFor(percent);
    rating_ = FarmTiming::ratingFor(percent);
    showLabel(rating_);
    showScoreText();
}

void FarmObject::harvest() {
    stopped_ = true;
    disc_->setVisible(false);
    banana_->setVisible(false);
    circle_->setVisible(false);
    puff_->setVisible(true);
    puff_->stop();
    puff_->play();
    Juggler& juggler = context.juggler();
    juggler.removeTweens(banana_);
    // The banana is already invisible, so this shrink serves as a clock: the next life begins when
    // the puff's time is over. The scale has to be back at 1 by then, as `reset` does not restore
    // it.
    juggler.tween(banana_, puffTime()).scale(0).ease(Ease::inBack).then([this] {
        banana_->setScale(1);
        reset();
    });
    FarmObjectEvent event(FarmObjectEvent::HARVEST, *this, score_, rating_);
    dispatchEvent(event);
}

void FarmObject::die(FarmRating word) {
    // The event goes out before `rating_` changes, so a listener must take the word from the
    // event; `lastRating` still gives the older one.
    FarmObjectEvent event(FarmObjectEvent::MISSED, *this, 0, word);
    dispatchEvent(event);
    rating_ = word;
    showLabel(word);
    hide();
}

void FarmObject::hide() {
    stopped_ = true;
    setTouchable(false);
    circle_->setVisible(false);
    Juggler& juggler = context.juggler();
    // Each shrink brings the next life; a kind whose reset stops the other tween lives once.
    juggler.removeTweens(banana_);
    juggler.tween(banana_, HIDE_TIME).scale(0).ease(Ease::in).then([this] {
        banana_->setScale(1);
        reset();
    });
    juggler.removeTweens(disc_);
    juggler.tween(disc_, HIDE_TIME).scale(0).ease(Ease::inBack).then([this] {
        disc_->setScale(1);
        reset();
    });
}

void FarmObject::showLabel(FarmRating word) {
    if (word == FarmRating::none) return;
    label_->setTexture(context.texture(std::string(farmRatingWord(word))));
    // The word pictures may differ in size, so the image is fitted to the new texture and its
    // pivot centred again before it rises.
    label_->readjustSize();
    label_->alignPivot();
    rise(*label_, LABEL_RISE);
}

void FarmObject::showScoreText() {
    // The number stays undoubled: the game doubles it when it adds it up.
    std::string text =
        context.doubleFarming() ? fmt::format("+{} {}", score_, Chars::X2) : fmt::format("+{}", score_);
    text_->setText(std::move(text));
    rise(*text_, label_->visible() ? TEXT_RISE_OVER_LABEL : LABEL_RISE);
}

// Restarts the part from the banana's centre at scale 0, dropping a rise still under way, and
// hides it at the end. Up is negative y, hence the minus sign.
void FarmObject::rise(DisplayObject& part, float height) {
    Juggler& juggler = context.juggler();
    juggler.removeTweens(&part);
    part.setPosition(0, 0);
    part.setScale(0);
    part.setVisible(true);
    juggler.tween(&part, puffTime()).y(-height).scale(1).ease(Ease::out).then([&part] {
        part.setVisible(false);
    });
}

DisplayObject* FarmObject::hitTest(Point local) {
    if (!visible() || !touchable() || stopped_ || !disc_->visible() || !banana_->visible()) return nullptr;
    // The origin is the disc's centre, so squared distances suffice: with a radius of 50, the
    // point 30,30 hits (1800 < 2500) and 40,40 misses (3200). Returning `this` makes the banana
    // itself the touch target, which `onTouch` relies on when it asks for touches.
    const float radius = disc_->width() / 2;
    return local.x * local.x + local.y * local.y < radius * radius ? this : nullptr;
}
