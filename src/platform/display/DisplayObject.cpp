/*
 * Turns an object's position, pivot, scale and rotation into a matrix and follows parent links to
 * carry points and boxes between coordinate systems. The transform setters only store a value and
 * mark the matrix stale; transformationMatrix() rebuilds it on demand, and sizes and conversions
 * go through that. Frame listeners sit in one list of raw pointers shared by all objects:
 * onListenerAdded() fills it, the destructor clears slots, and broadcastEnterFrame() walks and
 * compacts it.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Graveyard.h"
#include "platform/core/NeverDestroyed.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/Stage.h"

namespace {
// Objects with a frame listener. A slot is cleared when its object dies, so a broadcast that is
// running never touches a dead object.
std::vector<DisplayObject*>& frameListeners() {
    static NeverDestroyed<std::vector<DisplayObject*>> list;
    return list.get();
}
// True while broadcastEnterFrame() walks the list by index. Erasing then would shift later slots
// under the loop, so the destructor only nulls its own and leaves the compacting to the broadcast.
bool broadcasting = false;
}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    life_.end();
    auto& list = frameListeners();
    for (auto& p : list) {
        if (p == this) p = nullptr;
    }
    if (!broadcasting) std::erase(list, nullptr);
}

void DisplayObject::setX(float v) {
    x_ = v;
    matrixDirty_ = true;
}
void DisplayObject::setY(float v) {
    y_ = v;
    matrixDirty_ = true;
}
void DisplayObject::setPivotX(float v) {
    pivotX_ = v;
    matrixDirty_ = true;
}
void DisplayObject::setPivotY(float v) {
    pivotY_ = v;
    matrixDirty_ = true;
}
void DisplayObject::setScaleX(float v) {
    scaleX_ = v;
    matrixDirty_ = true;
}
void DisplayObject::setScaleY(float v) {
    scaleY_ = v;
    matrixDirty_ = true;
}
void DisplayObject::setRotation(float radians) {
    rotation_ = radians;
    matrixDirty_ = true;
}
void DisplayObject::setAlpha(float v) { alpha_ = std::clamp(v, 0.0f, 1.0f); }

float DisplayObject::width() const { return getBounds(parent_).width; }
float DisplayObject::height() const { return getBounds(parent_).height; }

void DisplayObject::setWidth(float w) {
    // A scale of 0 measures as 0 and could not be brought back by a ratio, so it restarts from 1.
    // With scaleX_ 0.5, no rotation and a measured width of 50, asking for 200 gives 0.5 * 200 /
    // 50 = 2.
    if (scaleX_ == 0) setScaleX(1);
    const float actual = width();
    if (actual != 0) setScaleX(scaleX_ * w / actual);
}

void DisplayObject::setHeight(float h) {
    if (scaleY_ == 0) setScaleY(1);
    const float actual = height();
    if (actual != 0) setScaleY(scaleY_ * h / actual);
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    const Rect local = localBounds();
    if (targetSpace == this) return local;
    return transformationMatrixTo(targetSpace).transformRect(local);
}

Rect DisplayObject::bounds() const { return getBounds(parent_); }

Matrix DisplayObject::transformationMatrix() const {
    if (matrixDirty_) {
        matrixDirty_ = false;
        const float cs = rotation_ == 0 ? 1.0f : std::cos(rotation_);
        const float sn = rotation_ == 0 ? 0.0f : std::sin(rotation_);
        Matrix m;
        m.a = scaleX_ * cs;
        m.b = scaleX_ * sn;
        m.c = -scaleY_ * sn;
        m.d = scaleY_ * cs;
        // Shifts the origin so that the pivot lands on (x_, y_). Unrotated with x_ 100, pivotX_ 10
        // and scaleX_ 2, tx is 80, and local x 10 maps to 2 * 10 + 80 = 100.
        m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
        m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
        matrix_ = m;
    }
    return matrix_;
}

Matrix DisplayObject::transformationMatrixTo(const DisplayObject* target) const {
    Matrix toRoot;
    for (const DisplayObject* o = this; o; o = o->parent_) {
        // Checked before the step is added, so an ancestor's own matrix stays out and target ==
        // this gives the identity.
        if (o == target) return toRoot;
        toRoot = toRoot.then(o->transformationMatrix());
    }
    if (!target) return toRoot;
    // The target is not above this object, so go up to the root and back down through the inverse
    // of the target's path. Both must hang under the same root for the result to mean anything.
    Matrix targetToRoot;
    for (const DisplayObject* o = target; o; o = o->parent_)
        targetToRoot = targetToRoot.then(o->transformationMatrix());
    return toRoot.then(targetToRoot.inverted());
}

Point DisplayObject::localToGlobal(Point p) const { return transformationMatrixTo(nullptr).transform(p); }
Point DisplayObject::globalToLocal(Point p) const {
    return transformationMatrixTo(nullptr).inverted().transform(p);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::render(Painter&, const Matrix&, float) {}

void DisplayObject::alignPivot(HAlign h, VAlign v) {
    const Rect b = getBounds(this);
    setPivotX(h == HAlign::left ? b.x : h == HAlign::center ? b.x + b.width / 2 : b.right());
    setPivotY(v == VAlign::top ? b.y : v == VAlign::center ? b.y + b.height / 2 : b.bottom());
}

Stage* DisplayObject::stage() const { return dynamic_cast<Stage*>(root()); }

DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return const_cast<DisplayObject*>(o);
}

bool DisplayObject::isDescendantOf(const DisplayObject* ancestor) const {
    // Starts at the object itself, so an object counts as its own descendant.
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) {
        parent_->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose() {
    if (disposed_) return;
    // Set first, so a call that comes back here returns at once. Listeners go before the removal
    // below, and the graveyard's reference keeps the object in memory when the parent drops its
    // own.
    disposed_ = true;
    life_.end();
    removeEventListeners();
    if (auto keep = self()) Graveyard::bury(keep);
    if (parent_) parent_->removeChild(this);
}

EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

std::shared_ptr<const void> DisplayObject::retainForDispatch() const { return weak_from_this().lock(); }

void DisplayObject::onListenerAdded(std::string_view type) {
    if (type != EventType::ENTER_FRAME) return;
    auto& list = frameListeners();
    // One slot per object, however many listeners it has. A slot whose object no longer listens is
    // dropped by the broadcast.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void DisplayObject::notifyStage(bool onStage) {
    Event e(onStage ? EventType::ADDED_TO_STAGE : EventType::REMOVED_FROM_STAGE);
    dispatchEvent(e);
    onStageChanged(onStage);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(this)) {
        const auto children = container->children();  // a listener may change the list
        for (const auto& c : children) {
            if (c->parent_ == container) c->notifyStage(onStage);
        }
    }
}

void DisplayObject::broadcastEnterFrame(Stage& stage, double passedTime) {
    auto& list = frameListeners();
    EnterFrameEvent event(passedTime);
    broadcasting = true;
    // Objects added by a listener land past count and wait for the next frame.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        DisplayObject* o = list[i];
        // Disposed objects and those off this stage are passed over but keep their slot, so one
        // that returns to the stage is told again.
        if (!o || o->disposed_ || o->stage() != &stage) continue;
        if (!o->hasEventListener(EventType::ENTER_FRAME)) {
            list[i] = nullptr;
            continue;
        }
        o->dispatchEvent(event);
    }
    broadcasting = false;
    std::erase(list, nullptr);
}
