/*
 * Follows one touch from its start to its end. handleTouch keeps the touch's id, setDown shows the
 * pressed look while that touch is over the button, and TRIGGERED goes out if it ends there.
 * Picture and caption sit in an inner sprite, so the pressed look alters that sprite or the
 * picture, while hitTest keeps answering for the rest rectangle.
 */
#include "platform/controls/SimpleButton.h"

#include "platform/controls/TouchClaims.h"
#include "platform/display/Stage.h"

namespace {
constexpr float PRESSED_SCALE = 0.9f;
constexpr std::uint32_t PRESSED_TINT = 0xA0A0A0;
constexpr float DISABLED_ALPHA = 0.5f;
}  // namespace

SimpleButton::SimpleButton(std::shared_ptr<Texture> upState, std::string text,
                           const SimpleButtonText& style) {
    contents_ = add<Sprite>();
    image_ = contents_->add<Image>(std::move(upState));
    TextFormat format{BitmapFont::getFont(style.fontName), style.size, style.color};
    caption_ = contents_->add<TextField>(image_->quadWidth(), image_->quadHeight(), std::move(text), format);
    caption_->setTouchable(false);
    setUseHandCursor(true);
    on<TouchEvent>(
        EventType::TOUCH, [this](TouchEvent& e) { handleTouch(e); }, guard());
}

const std::string& SimpleButton::text() const { return caption_->text(); }
void SimpleButton::setText(std::string text) { caption_->setText(std::move(text)); }

void SimpleButton::setEnabled(bool v) {
    enabled_ = v;
    setAlpha(v ? 1 : DISABLED_ALPHA);
    if (!v) setDown(false);
}

// The rest rectangle, whatever the pressed look does to the picture.
DisplayObject* SimpleButton::hitTest(Point local) {
    if (!visible() || !touchable() || !enabled_) return nullptr;
    return Rect{0, 0, image_->quadWidth(), image_->quadHeight()}.contains(local) ? this : nullptr;
}

void SimpleButton::setDown(bool down) {
    if (down_ == down) return;
    down_ = down;
    const float w = image_->quadWidth(), h = image_->quadHeight();
    if (look_ == PressedLook::shrink) {
        contents_->setScale(down ? PRESSED_SCALE : 1);
        // Half of the lost size on either side keeps the centre in place: a 200 point wide picture
        // shrinks to 180 and moves right by 10.
        contents_->setPosition(down ? w * (1 - PRESSED_SCALE) / 2 : 0,
                               down ? h * (1 - PRESSED_SCALE) / 2 : 0);
    } else {
        image_->setColor(down ? PRESSED_TINT : 0xFFFFFF);
    }
}

void SimpleButton::handleTouch(TouchEvent& event) {
    if (!enabled_) return;
    if (touchId_ < 0) {
        if (const Touch* began = event.getTouch(this, TouchPhase::began)) {
            touchId_ = began->id;
            setDown(true);
        }
        return;
    }
    const Touch* t = event.getTouch(this, std::nullopt, touchId_);
    if (!t) return;
    const DisplayObject* hit = stage() ? stage()->hitTestGlobal({t->globalX, t->globalY}) : nullptr;
    // A claimed touch counts as not over, so once a Scroller starts to drag with it, the button
    // comes up and does not trigger.
    const bool over = hit && hit->isDescendantOf(this) && !TouchClaims::isClaimed(touchId_);
    if (t->phase == TouchPhase::moved) setDown(over);
    if (t->phase != TouchPhase::ended) return;
    // The id and the look are reset before the event, so a listener finds the button at rest.
    touchId_ = -1;
    setDown(false);
    if (over) dispatchEventWith(EventType::TRIGGERED);
}

void SimpleButton::onStageChanged(bool onStage) {
    if (onStage) return;
    // With an old id kept, handleTouch would go on waiting for that touch and ignore new ones.
    touchId_ = -1;
    setDown(false);
}
