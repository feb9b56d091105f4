/*
 * Serves a long list with few renderers. measureContent() settles the item length that stride()
 * builds on; layoutContent() turns the scroll position into a range of indexes, parks the
 * renderers outside it and binds others to the items that came in. A renderer made here sits in
 * either active_ or parked_, and both hold plain pointers to children of content().
 */
#include "platform/controls/List.h"

#include <algorithm>
#include <cmath>

// A length of 0 also clears the measured one, so measureContent() measures the first item again.
void ListBase::setItemSize(float length) {
    itemSize_ = length;
    measuredItemSize_ = length;
    invalidate(LAYOUT);
}

void ListBase::setGap(float gap) {
    gap_ = gap;
    invalidate(LAYOUT);
}

void ListBase::setStretchItems(bool v) {
    stretchItems_ = v;
    invalidate(LAYOUT);
}

void ListBase::setSelectedIndex(int index) {
    // An index out of range means no selection: with 5 items, 5 and -3 both become -1.
    if (index < -1 || index >= itemCount()) index = -1;
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    for (auto* r : active_) r->setSelected(r->index_ == selectedIndex_);
    dispatchEventWith(EventType::CHANGE);
}

void ListBase::scrollToIndex(int index, float seconds) {
    // The stride may rest on a measurement, so layout must come first. With items of 40 and a gap
    // of 10, index 3 scrolls to 150.
    validate();
    scrollTo(std::max(0, index) * stride(), seconds);
}

void ListBase::updateItemAt(int index) {
    if (ItemRendererBase* r = rendererAt(index)) bindRenderer(*r, index);
}

ItemRendererBase* ListBase::rendererAt(int index) const {
    for (auto* r : active_) {
        if (r->index_ == index) return r;
    }
    return nullptr;
}

// Parking makes typed renderers drop their pointers to the replaced items, and layoutContent()
// then binds each one afresh.
void ListBase::itemsChanged() {
    while (!active_.empty()) park(*active_.back());
    if (itemSize_ <= 0) measuredItemSize_ = 0;
    const bool hadSelection = selectedIndex_ >= 0;
    selectedIndex_ = -1;
    invalidate(DATA);
    if (hadSelection) dispatchEventWith(EventType::CHANGE);
}

// Unlike itemsChanged(), this keeps the selection, since the items are the same.
void ListBase::renderersChanged() {
    for (auto* r : active_) r->removeFromParent(true);
    for (auto* r : parked_) r->removeFromParent(true);
    active_.clear();
    parked_.clear();
    if (itemSize_ <= 0) measuredItemSize_ = 0;
    invalidate(DATA);
}

void ListBase::park(ItemRendererBase& renderer) {
    std::erase(active_, &renderer);
    renderer.unbind();
    renderer.setSelected(false);
    renderer.setVisible(false);
    parked_.push_back(&renderer);
}

// The caller must set index_ and bind the renderer. Returns null when the list cannot make one.
ItemRendererBase* ListBase::takeRenderer() {
    if (!parked_.empty()) {
        ItemRendererBase* r = parked_.back();
        parked_.pop_back();
        r->setVisible(true);
        active_.push_back(r);
        return r;
    }
    auto made = createRenderer();
    if (!made) return nullptr;
    made->owner_ = this;
    ItemRendererBase* r = content().addChild(std::move(made));
    active_.push_back(r);
    return r;
}

Point ListBase::measureContent() {
    const bool vertical = direction() == Direction::vertical;
    // Without a given item size, the first item's renderer measures it, once.
    if (measuredItemSize_ <= 0 && itemCount() > 0) {
        if (ItemRendererBase* r = takeRenderer()) {
            r->index_ = 0;
            bindRenderer(*r, 0);
            measuredItemSize_ = vertical ? r->actualHeight() : r->actualWidth();
            measuredCrossSize_ = vertical ? r->actualWidth() : r->actualHeight();
            park(*r);
        }
    }
    const int count = itemCount();
    // The last item has no gap after it: 5 items of 40 with a gap of 10 give 5 * 50 - 10 = 240.
    const float length = count > 0 ? count * stride() - gap_ : 0;
    return vertical ? Point{measuredCrossSize_, length} : Point{length, measuredCrossSize_};
}

void ListBase::layoutContent() {
    const int count = itemCount();
    if (count == 0 || stride() <= 0) {
        while (!active_.empty()) park(*active_.back());
        return;
    }
    const float position = scrollPosition(), view = viewLength();
    // With a stride of 50, position 120 and a view of 200, items 2 to 6 are shown. The clamp keeps
    // the range valid when the position lies beyond either end.
    const int first = std::clamp(static_cast<int>(std::floor(position / stride())), 0, count - 1);
    const int last = std::clamp(static_cast<int>(std::floor((position + view) / stride())), 0, count - 1);
    const auto outside = [&](ItemRendererBase* r) { return r->index_ < first || r->index_ > last; };
    while (true) {
        // park() erases from active_ and so invalidates the iterator; the search starts over each
        // time.
        auto it = std::find_if(active_.begin(), active_.end(), outside);
        if (it == active_.end()) break;
        park(**it);
    }
    for (int i = first; i <= last; ++i) {
        // An item that stays in view keeps its renderer and is not bound again.
        if (rendererAt(i)) continue;
        ItemRendererBase* r = takeRenderer();
        if (!r) break;
        r->index_ = i;
        bindRenderer(*r, i);
        r->setSelected(i == selectedIndex_);
    }
    const bool vertical = direction() == Direction::vertical;
    for (auto* r : active_) {
        const float at = r->index_ * stride();
        r->setPosition(vertical ? 0 : at, vertical ? at : 0);
        if (stretchItems_) {
            if (vertical) r->setWidth(actualWidth());
            if (!vertical) r->setHeight(actualHeight());
        }
    }
}

void ListBase::rendererTapped(ItemRendererBase& renderer) {
    // Read first, because a "change" listener that replaces the items resets the renderer's index
    // to -1.
    const int index = renderer.index_;
    if (selectable_) setSelectedIndex(index);
    // Sent for a tap on the row already selected too, when "change" is not.
    DataEvent<int> selected(EventType::SELECT, index);
    dispatchEvent(selected);
}

void ListBase::dispose() {
    active_.clear();
    parked_.clear();
    Scroller::dispose();
}
