#include "ui/component/UIButtonBase.h"

#include "engine/audio/UISoundsController.h"
#include "global/AppContext.h"

namespace {
constexpr float PRESSED_SCALE = 0.9f;
constexpr std::uint32_t HIT_AREA_COLOR = 0xFF00FF;
}  // namespace

UIButtonBase::UIButtonBase() {
    onClickedSoundCallback = [] {
        if (auto* sounds = AppContext::singleton().uiSoundsManager) sounds->playSoundButtonClick();
    };
    // Registered before any user's listener, so the sound comes first.
    on(
        EventType::TRIGGERED,
        [this] {
            if (onClickedSoundCallback) onClickedSoundCallback();
        },
        guard());
    setQuickHitAreaEnabled(false);
}

void UIButtonBase::setX(float v) {
    _baseX = v;
    Button::setX(v);
}

void UIButtonBase::setY(float v) {
    _baseY = v;
    Button::setY(v);
}

void UIButtonBase::initialize() {
    Button::initialize();
    hitArea_ = std::make_shared<Quad>(1, 1, HIT_AREA_COLOR);
    hitArea_->setAlpha(0);
    addChild(hitArea_);
}

void UIButtonBase::trigger() { triggerOnce(); }

void UIButtonBase::triggerOnce() {
    Button::trigger();
    if (oneTimeTriggerOnly && !disposed()) removeEventListeners(EventType::TRIGGERED);
}

void UIButtonBase::draw() {
    Button::draw();
    // The label may have been added after the touch area; the area stays on top to take touches.
    if (hitArea_ && hitArea_->parent() == this && getChildIndex(hitArea_.get()) != numChildren() - 1)
        setChildIndex(hitArea_.get(), numChildren() - 1);
    pressShrink();
}

// The width and height used are those at rest: the scale is not part of the measured size.
void UIButtonBase::pressShrink() {
    if (!hitArea_) return;
    const float w = actualWidth(), h = actualHeight();
    if (std::string(currentState()) != drawnState_ && currentSkin()) {
        drawnState_ = std::string(currentState());
        if (currentState() == ButtonState::DOWN) {
            const float x = _baseX - 0.1f * pivotX() + 0.05f * w;
            const float y = _baseY - 0.1f * pivotY() + 0.05f * h;
            Button::setX(x);
            Button::setY(y);
            // Where the rest rectangle lies in the shrunk button's own coordinates.
            hitArea_->setPosition((_baseX - x - 0.1f * pivotX()) / PRESSED_SCALE,
                                  (_baseY - y - 0.1f * pivotY()) / PRESSED_SCALE);
            hitArea_->setQuadSize(w / PRESSED_SCALE, h / PRESSED_SCALE);
            setScale(PRESSED_SCALE);
        } else {
            setScale(1);
            Button::setX(_baseX);
            Button::setY(_baseY);
            hitArea_->setPosition(0, 0);
            hitArea_->setQuadSize(w, h);
        }
        drawnWidth_ = w;
        drawnHeight_ = h;
    }
    if (w != drawnWidth_ || h != drawnHeight_) {
        drawnWidth_ = w;
        drawnHeight_ = h;
        hitArea_->setQuadSize(currentState() == ButtonState::DOWN ? w / PRESSED_SCALE : w,
                              currentState() == ButtonState::DOWN ? h / PRESSED_SCALE : h);
    }
}

void UIButtonBase::dispose() {
    removeEventListeners(EventType::TRIGGERED);
    Button::dispose();
}
