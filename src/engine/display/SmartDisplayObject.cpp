/*
 * Keeps plain pointers to the children that serve as states and shows one by switching visibility.
 * The constructor takes each state in hidden and paused, then setState hides the old one, shows
 * the new one and plays it if it is a movie clip. Size, pivot and colour writes loop over the
 * hidden states too, so a later switch needs no set-up.
 */
#include "engine/display/SmartDisplayObject.h"

#include <algorithm>

#include "engine/display/DisplayObjects.h"
#include "global/Log.h"
#include "platform/display/Quad.h"

// A null state takes up no index: an image, a null and a clip become states 0 and 1.
void SmartDisplayObject::take(std::shared_ptr<DisplayObject> state) {
    if (!state) return;
    state->setVisible(false);
    if (auto* mc = dynamic_cast<MovieClip*>(state.get())) mc->pause();
    states_.push_back(addChild(std::move(state)));
}

// An index out of range gives null rather than reading past the list; setState and color rely on
// this.
DisplayObject* SmartDisplayObject::getState(int n) const {
    return n >= 0 && n < statesCount() ? states_[n] : nullptr;
}

MovieClip* SmartDisplayObject::getStateAsMc(int n) const {
    return dynamic_cast<MovieClip*>(getState(n < 0 ? currentStateN_ : n));
}

std::string SmartDisplayObject::toString() const { return "[SmartDisplayObject " + name() + "]"; }

void SmartDisplayObject::setState(int n, bool resetOnMovieEnd) {
    if (states_.empty()) {
        error("cannot set state to " + toString() + " because it has no states left");
        return;
    }
    // A bad index is logged and changes nothing, so the state on show stays.
    if (!getState(n)) {
        error("cannot set state " + std::to_string(n) + " of " + toString() + ": it has " +
              std::to_string(statesCount()) + " states");
        return;
    }
    if (DisplayObject* current = getState(currentStateN_)) {
        current->setVisible(false);
        if (auto* mc = getStateAsMc(currentStateN_)) mc->pause();  // keeps its frame
    }
    currentStateN_ = n;
    DisplayObject* next = states_[n];
    next->setVisible(true);
    auto* mc = getStateAsMc(n);
    if (!mc) return;
    // With the flag the clip is stopped first, so that play begins at its start; without it, play
    // goes on from the frame where the clip was paused.
    if (resetOnMovieEnd) {
        mc->stop();
        // The lookup gives a clip one COMPLETE listener however often it is played this way; a
        // second one would call setState twice per completion.
        if (std::find(resetting_.begin(), resetting_.end(), mc) == resetting_.end()) {
            resetting_.push_back(mc);
            mc->on(
                EventType::COMPLETE, [this] { setState(resetState); }, guard());
        }
    }
    mc->play();
}

void SmartDisplayObject::setWidth(float w) {
    for (auto* s : states_) s->setWidth(w);
}

void SmartDisplayObject::setHeight(float h) {
    for (auto* s : states_) s->setHeight(h);
}

void SmartDisplayObject::setPivotX(float v) {
    for (auto* s : states_) s->setPivotX(v);
}

void SmartDisplayObject::setPivotY(float v) {
    for (auto* s : states_) s->setPivotY(v);
}

std::uint32_t SmartDisplayObject::color() const {
    const auto* quad = dynamic_cast<const Quad*>(getState(currentStateN_));
    return quad ? quad->color() : 0;
}

void SmartDisplayObject::setColor(std::uint32_t rgb) {
    for (auto* s : states_) {
        if (auto* quad = dynamic_cast<Quad*>(s)) quad->setColor(rgb);
    }
}

void SmartDisplayObject::centerPivots() {
    for (auto* s : states_) {
        s->setPivotX(DisplayObjects::half(s->width()));
        s->setPivotY(DisplayObjects::half(s->height()));
    }
}

void SmartDisplayObject::centerPivotX() {
    for (auto* s : states_) s->setPivotX(DisplayObjects::half(s->width()));
}

void SmartDisplayObject::centerPivotY() {
    for (auto* s : states_) s->setPivotY(DisplayObjects::half(s->height()));
}

void SmartDisplayObject::alignPivot(HAlign h, VAlign v) {
    for (auto* s : states_) s->alignPivot(h, v);
}

void SmartDisplayObject::dispose() {
    // Both lists hold plain pointers to the children, so they are emptied before the base class
    // disposes of those children.
    states_.clear();
    resetting_.clear();
    Sprite::dispose();
}
