/*
 * Turns property changes and touches into a drawn push button. Setters store their value and mark
 * what became stale with invalidate; draw() then refreshes the skin, icon and label as marked and
 * lays them out. handleTouch follows one touch at a time by its id in touchId_, moves state_
 * between up and down, and calls trigger() when the touch ends over the button. state_ and
 * isSelected_ together choose the skin and icon.
 */
#include "platform/controls/Button.h"

#include <algorithm>

#include "platform/controls/Theme.h"
#include "platform/controls/TouchClaims.h"
#include "platform/display/Stage.h"

Button::Button() {
    setQuickHitAreaEnabled(true);
    setUseHandCursor(true);
    on<TouchEvent>(
        EventType::TOUCH, [this](TouchEvent& e) { handleTouch(e); }, guard());
}

void Button::setLabel(std::string text) {
    if (text == label_) return;
    label_ = std::move(text);
    invalidate(DATA);
}

void Button::setLabelFormat(std::optional<TextFormat> format) {
    labelFormat_ = std::move(format);
    invalidate(STYLES);
}

void Button::setDefaultSkin(Skin skin) {
    skins_.defaultValue = std::move(skin);
    // Makes the next skin drawn be measured afresh. The other skin setters keep the old measure,
    // so a change of state does not resize the button.
    skinNaturalSize_.reset();
    invalidate(SKIN);
}

void Button::setDefaultSelectedSkin(Skin skin) {
    skins_.defaultSelectedValue = std::move(skin);
    invalidate(SKIN);
}

void Button::setSkinForState(std::string_view state, Skin skin, bool isSelected) {
    skins_.setValueForState(std::move(skin), state, isSelected);
    invalidate(SKIN);
}

void Button::setStateToSkinFunction(StateToSkinFunction fn) {
    stateToSkin_ = std::move(fn);
    invalidate(SKIN);
}

void Button::setDefaultIcon(Skin icon) {
    icons_.defaultValue = std::move(icon);
    invalidate(SKIN);
}

void Button::setDefaultSelectedIcon(Skin icon) {
    icons_.defaultSelectedValue = std::move(icon);
    invalidate(SKIN);
}

void Button::setIconOffset(float x, float y) {
    iconOffsetX_ = x;
    iconOffsetY_ = y;
    invalidate(LAYOUT);
}

void Button::setPadding(float top, float right, float bottom, float left) {
    paddingTop_ = top, paddingRight_ = right, paddingBottom_ = bottom, paddingLeft_ = left;
    invalidate(LAYOUT);
}

void Button::setGap(float gap) {
    gap_ = gap;
    invalidate(LAYOUT);
}

void Button::setHorizontalAlign(HAlign a) {
    hAlign_ = a;
    invalidate(LAYOUT);
}

void Button::setVerticalAlign(VAlign a) {
    vAlign_ = a;
    invalidate(LAYOUT);
}

void Button::setMinTouchSize(float w, float h) {
    // Nothing is invalidated, because hitTest reads these values at each call and they draw
    // nothing.
    minTouchWidth_ = w;
    minTouchHeight_ = h;
}

void Button::setSelected(bool v) {
    // CHANGE goes out only for a real change, so a listener that sets the same value again starts
    // no loop.
    if (isSelected_ == v) return;
    isSelected_ = v;
    invalidate(SELECTED);
    dispatchEventWith(EventType::CHANGE);
}

void Button::setCurrentState(std::string_view state) {
    if (state_ == state) return;
    state_ = std::string(state);
    invalidate(STATE);
}

DisplayObject* Button::hitTest(Point local) {
    if (!visible() || !touchable() || !isEnabled() || !isQuickHitAreaEnabled())
        return Control::hitTest(local);
    const float w = actualWidth(), h = actualHeight();
    const float tw = std::max(w, minTouchWidth_), th = std::max(h, minTouchHeight_);
    // The area grows evenly on both sides: a 40 by 40 button with a minimum of 80 by 80 takes
    // touches from -20 to 60 on each axis.
    return Rect{(w - tw) / 2, (h - th) / 2, tw, th}.contains(local) ? this : nullptr;
}

bool Button::isOver(const Touch& touch) const {
    Stage* s = stage();
    if (!s) return false;
    // Asks the whole stage rather than testing the rectangle, so a touch on something lying over
    // the button does not count as over it.
    const DisplayObject* hit = s->hitTestGlobal({touch.globalX, touch.globalY});
    return hit && hit->isDescendantOf(this);
}

void Button::handleTouch(TouchEvent& event) {
    if (!isEnabled()) {
        // Disabled while pressed: the press ends here, or the button would come back pressed.
        touchId_ = -1;
        setCurrentState(ButtonState::UP);
        return;
    }
    // A negative id means no press is running. Only a touch that begins here starts one, so a
    // finger sliding onto the button does nothing, and further fingers are ignored until the first
    // is done.
    if (touchId_ < 0) {
        const Touch* began = event.getTouch(this, TouchPhase::began);
        if (!began) return;
        touchId_ = began->id;
        setCurrentState(ButtonState::DOWN);
        return;
    }
    const Touch* t = event.getTouch(this, std::nullopt, touchId_);
    if (!t) return;
    if (TouchClaims::isClaimed(touchId_)) {
        // A list under the button took the touch for a drag.
        touchId_ = -1;
        setCurrentState(ButtonState::UP);
        return;
    }
    const bool over = isOver(*t);
    // Sliding off only shows the button as up; touchId_ stays, so sliding back presses it again.
    if (t->phase == TouchPhase::moved) setCurrentState(over ? ButtonState::DOWN : ButtonState::UP);
    if (t->phase != TouchPhase::ended) return;
    // The press is cleared before trigger(), so listeners find the button up and ready for a new
    // touch.
    touchId_ = -1;
    setCurrentState(ButtonState::UP);
    if (over) trigger();
}

void Button::trigger() {
    // Selection changes first: CHANGE precedes TRIGGERED, whose listeners already read the new
    // value.
    if (isToggle_) setSelected(!isSelected_);
    dispatchEventWith(EventType::TRIGGERED);
}

void Button::onStageChanged(bool onStage) {
    if (onStage) return;
    // A button taken off the stage in mid-press may not see the touch end; a leftover id would
    // make it ignore later touches.
    touchId_ = -1;
    setCurrentState(ButtonState::UP);
}

void Button::swapChild(Skin& current, Skin next, int index) {
    if (current == next) return;
    // A skin that now sits under another parent is left there.
    if (current && current->parent() == this) removeChild(current.get());
    current = std::move(next);
    if (current) addChildAt(current, index);
}

void Button::refreshSkin() {
    // DISABLED is worked out here and not stored in state_, so enabling the button brings back the
    // stored state.
    const std::string_view state = isEnabled() ? std::string_view(state_) : ButtonState::DISABLED;
    Skin next;
    if (stateToSkin_) {
        // When set, this function replaces the skin table altogether. If it hands back the current
        // skin, swapChild leaves the children alone.
        next = stateToSkin_(*this, state, currentSkin_);
    } else if (const Skin* chosen = skins_.valueFor(state, isSelected_)) {
        next = *chosen;
    }
    swapChild(currentSkin_, std::move(next), 0);
    // The first skin's own size is what the button measures when it is given none.
    if (currentSkin_ && !skinNaturalSize_)
        skinNaturalSize_ = Point{currentSkin_->width(), currentSkin_->height()};
}

void Button::refreshIcon() {
    const std::string_view state = isEnabled() ? std::string_view(state_) : ButtonState::DISABLED;
    const Skin* chosen = icons_.valueFor(state, isSelected_);
    // Index 1 sits just above the skin at 0, so refreshSkin has to run first.
    swapChild(currentIcon_, chosen ? *chosen : nullptr, currentSkin_ ? 1 : 0);
}

void Button::refreshLabel() {
    if (!labelField_) {
        labelField_ = Theme::makeTextRenderer();
        labelField_->setTouchable(false);
    }
    if (labelFormat_) labelField_->setFormat(*labelFormat_);
    labelField_->setText(label_);
    const bool shown = !label_.empty();
    if (shown && labelField_->parent() != this) addChild(labelField_);
    if (!shown && labelField_->parent() == this) removeChild(labelField_.get());
}

void Button::draw() {
    if (isInvalid(STATE | SELECTED | SKIN)) {
        refreshSkin();
        refreshIcon();
    }
    if (isInvalid(DATA | STYLES) || !labelField_) refreshLabel();
    // Runs on every draw, which is why the LAYOUT mark needs no test of its own.
    layoutContent();
}

void Button::layoutContent() {
    const bool hasLabel = labelField_ && !label_.empty();
    const float iconW = currentIcon_ ? currentIcon_->width() : 0,
                iconH = currentIcon_ ? currentIcon_->height() : 0;
    const float gap = hasLabel && currentIcon_ ? gap_ : 0;
    float labelW = 0, labelH = 0;
    if (hasLabel) {
        // Undoes the wrapping of an earlier draw, so the label is measured at its natural width
        // again.
        labelField_->setAutoSize(AutoSize::both);
        // A given width narrower than the text wraps the label into lines.
        if (auto w = explicitWidth()) {
            // With width 200, paddings of 10, an icon of 40 and a gap of 10, room is 130; a label
            // 180 wide is wrapped at 130.
            const float room = *w - paddingLeft_ - paddingRight_ - iconW - gap;
            if (room > 0 && labelField_->width() > room) {
                labelField_->setAutoSize(AutoSize::vertical);
                labelField_->setBoxSize(room, 0);
            }
        }
        labelW = labelField_->width();
        labelH = labelField_->height();
    }
    const float contentW = iconW + gap + labelW, contentH = std::max(iconH, labelH);
    const Point skin = skinNaturalSize_.value_or(Point{});
    // Measures the larger of skin and padded content: a skin 100 wide with content of 120 and
    // paddings of 10 gives 140.
    setSizeInternal(std::max(skin.x, paddingLeft_ + contentW + paddingRight_),
                    std::max(skin.y, paddingTop_ + contentH + paddingBottom_));
    const float w = actualWidth(), h = actualHeight();
    if (currentSkin_) {
        currentSkin_->setWidth(w);
        currentSkin_->setHeight(h);
    }
    const float roomW = w - paddingLeft_ - paddingRight_, roomH = h - paddingTop_ - paddingBottom_;
    // Icon and label shift as one block: with w 200, paddings of 10 and content of 120, x0 is 10
    // at left, 40 at centre and 70 at right.
    const float x0 = paddingLeft_ + (hAlign_ == HAlign::left     ? 0
                                     : hAlign_ == HAlign::center ? (roomW - contentW) / 2
                                                                 : roomW - contentW);
    // Vertically each item is aligned by its own height, so a low label stays centred beside a
    // tall icon.
    auto top = [&](float itemH) {
        return paddingTop_ + (vAlign_ == VAlign::top      ? 0
                              : vAlign_ == VAlign::center ? (roomH - itemH) / 2
                                                          : roomH - itemH);
    };
    // The offset moves the icon alone; the label's place and the measured size ignore it.
    if (currentIcon_) currentIcon_->setPosition(x0 + iconOffsetX_, top(iconH) + iconOffsetY_);
    if (hasLabel) labelField_->setPosition(x0 + iconW + gap, top(labelH));
}
