/*
 * Keeps the child list and the children's parent links in step, and passes bounds, hits and
 * drawing down to the children. Additions end in insertChild() and single removals in
 * removeChildAt(); both send events whose listeners may change the tree, so each looks again at
 * the child's place after a dispatch. Drawing runs through the list forwards and hit testing
 * backwards, so the topmost child is tried first.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

#include "platform/core/Graveyard.h"
#include "platform/display/Painter.h"

DisplayObjectContainer::~DisplayObjectContainer() {
    // A child may outlive its container through another shared pointer; its raw parent link must
    // not.
    for (auto& c : children_) c->parent_ = nullptr;
}

void DisplayObjectContainer::insertChild(std::shared_ptr<DisplayObject> child, int index) {
    if (!child || child.get() == this) return;
    index = std::clamp(index, 0, numChildren());
    if (child->parent_ == this) {
        // Already here: only the order changes, and no event goes out.
        setChildIndex(child.get(), index);
        return;
    }
    if (child->parent_) {
        child->removeFromParent();
        // Listeners of the removal may have shortened this list.
        index = std::clamp(index, 0, numChildren());
    }
    DisplayObject* raw = child.get();
    children_.insert(children_.begin() + index, std::move(child));
    raw->parent_ = this;
    Event added(EventType::ADDED, true);
    raw->dispatchEvent(added);
    if (stage() && raw->parent_ == this) raw->notifyStage(true);
}

void DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    const int index = getChildIndex(child);
    if (index >= 0) removeChildAt(index, dispose);
}

void DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return;
    std::shared_ptr<DisplayObject> child = children_[index];
    // Sent while the child is still attached, so the event can bubble and stage() still finds the
    // stage.
    Event removed(EventType::REMOVED, true);
    child->dispatchEvent(removed);
    if (stage()) child->notifyStage(false);
    // Listeners may have moved it meanwhile.
    const auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
    }
    Graveyard::bury(child);
    if (dispose) child->dispose();
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    // Each removal shifts the rest down, so the same index is used again: with five children,
    // begin 1 and end 3, index 1 is removed three times and the first and last stay.
    for (int i = begin; i <= end && begin < numChildren(); ++i) removeChildAt(begin, dispose);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    // -1 is the last child; with four children -5 becomes -1 and gives null.
    if (index < 0) index += numChildren();
    return index >= 0 && index < numChildren() ? children_[index].get() : nullptr;
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name() == name) return c.get();
    }
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i) {
        if (children_[i].get() == child) return i;
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    const int old = getChildIndex(child);
    if (old < 0) return;
    auto keep = children_[old];
    children_.erase(children_.begin() + old);
    // Counted after the child is taken out: moving A to 2 in A, B, C inserts into B, C and gives
    // B, C, A.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(keep));
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    const int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia >= 0 && ib >= 0) std::swap(children_[ia], children_[ib]);
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    return object && object->isDescendantOf(this);
}

Rect DisplayObjectContainer::localBounds() const { return getBounds(this); }

Rect DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    if (children_.empty()) {
        // Without children the result is a box of no size at the container's own origin.
        const Point p = transformationMatrixTo(targetSpace).transform({0, 0});
        return {p.x, p.y, 0, 0};
    }
    float l = 1e30f, t = 1e30f, r = -1e30f, b = -1e30f;
    for (const auto& c : children_) {
        const Rect cr = c->getBounds(targetSpace);
        l = std::min(l, cr.x);
        t = std::min(t, cr.y);
        r = std::max(r, cr.right());
        b = std::max(b, cr.bottom());
    }
    return {l, t, r - l, b - t};
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = children_[i].get();
        const Point childLocal = c->transformationMatrix().inverted().transform(local);
        if (DisplayObject* hit = c->hitTest(childLocal)) return hit;
    }
    // A container is not a hit by itself, so empty space between children gives null.
    return nullptr;
}

void DisplayObjectContainer::render(Painter& painter, const Matrix& toStage, float worldAlpha) {
    for (const auto& c : children_) {
        if (!c->visible() || c->alpha() <= 0) continue;
        c->render(painter, c->transformationMatrix().then(toStage), worldAlpha * c->alpha());
    }
}

void DisplayObjectContainer::dispose() {
    if (disposed()) return;
    // Taking the list out first keeps it stable while children are disposed. With parent_ cleared
    // they do not call back into removeChild(), so no removal events go out for them.
    auto orphans = std::move(children_);
    children_.clear();
    for (auto& c : orphans) {
        c->parent_ = nullptr;
        Graveyard::bury(c);
        c->dispose();
    }
    DisplayObject::dispose();
}
