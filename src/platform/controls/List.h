#pragma once
// A scrolling list of items in either direction that keeps only the renderers in view: as it
// scrolls, renderers that leave the view are parked and handed the items that come in. A tap on
// a row selects it ("change" when the selection changes) and sends "select" with the row's index.
// ListBase is the untyped core; screens use TypedList<Item> with renderers made for Item:
//     auto* list = add<TypedList<ChallengeModel>>();
//     list->setItemRendererFactory([] { return std::make_shared<ChallengeRow>(); });
//     list->setItems(challenges);

#include <functional>
#include <memory>
#include <vector>

#include "platform/controls/ItemRenderer.h"
#include "platform/controls/Scroller.h"

class ListBase : public Scroller {
public:
    // The renderers' length along the scroll direction; 0 takes the first renderer's own.
    void setItemSize(float length);
    float itemSize() const { return itemSize_; }
    void setGap(float gap);
    // Renderers take the list's width (vertical) or height (horizontal); on by default.
    void setStretchItems(bool v);

    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    void setSelectable(bool v) { selectable_ = v; }

    // Brings the item to the start of the view, or as near as the ends allow.
    void scrollToIndex(int index, float seconds = 0);
    // Fills the item's renderer again, if it is in view, after the item changed.
    void updateItemAt(int index);

    virtual int itemCount() const = 0;
    // The renderers that exist now: those in view and the parked ones.
    int numRenderers() const { return static_cast<int>(active_.size() + parked_.size()); }
    // The renderer of an item in view; none when it is out of view.
    ItemRendererBase* rendererAt(int index) const;

protected:
    virtual std::shared_ptr<ItemRendererBase> createRenderer() = 0;
    virtual void bindRenderer(ItemRendererBase& renderer, int index) = 0;
    // The items changed: every renderer is filled again and the selection is dropped.
    void itemsChanged();
    // A new kind of renderer: the old ones go.
    void renderersChanged();

    Point measureContent() override;
    void layoutContent() override;
    void dispose() override;

private:
    friend class ItemRendererBase;
    void rendererTapped(ItemRendererBase& renderer);
    void park(ItemRendererBase& renderer);
    ItemRendererBase* takeRenderer();
    float stride() const { return measuredItemSize_ + gap_; }

    float itemSize_ = 0, gap_ = 0, measuredItemSize_ = 0, measuredCrossSize_ = 0;
    bool stretchItems_ = true, selectable_ = true;
    int selectedIndex_ = -1;
    std::vector<ItemRendererBase*> active_;  // children of the content, in view
    std::vector<ItemRendererBase*> parked_;  // children of the content, hidden
};

template <class Item>
class TypedList : public ListBase {
public:
    using Factory = std::function<std::shared_ptr<ItemRenderer<Item>>()>;

    void setItemRendererFactory(Factory factory) {
        factory_ = std::move(factory);
        renderersChanged();
    }
    // Renderers of a class made with the given arguments.
    template <class Renderer, class... Args>
    void setItemRenderer(Args... args) {
        setItemRendererFactory([=] { return std::make_shared<Renderer>(args...); });
    }

    const std::vector<Item>& items() const { return items_; }
    void setItems(std::vector<Item> items) {
        items_ = std::move(items);
        itemsChanged();
    }
    // Replaces one item and fills its renderer again.
    void setItemAt(int index, Item item) {
        if (index < 0 || index >= itemCount()) return;
        items_[index] = std::move(item);
        updateItemAt(index);
    }
    const Item* selectedItem() const { return selectedIndex() >= 0 ? &items_[selectedIndex()] : nullptr; }

    int itemCount() const override { return static_cast<int>(items_.size()); }

protected:
    std::shared_ptr<ItemRendererBase> createRenderer() override { return factory_ ? factory_() : nullptr; }
    void bindRenderer(ItemRendererBase& renderer, int index) override {
        static_cast<ItemRenderer<Item>&>(renderer).bind(items_[index], index);
    }

private:
    std::vector<Item> items_;
    Factory factory_;
};
