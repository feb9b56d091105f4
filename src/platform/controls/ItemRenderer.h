#pragma once
// A row (or card) of a list. The list makes only as many as are in view and gives each a new
// position and item as it scrolls, so a renderer shows whatever it is handed in commitData()
// and keeps no state of its own item. A tap on it (a touch that began and ended on it while the
// list did not scroll) selects its position in the list and sends "triggered" from the renderer;
// buttons inside it still get their own touches.

#include "platform/controls/Control.h"
#include "platform/display/Touch.h"

class ListBase;

class ItemRendererBase : public Control {
public:
    ItemRendererBase();

    int index() const { return index_; }
    ListBase* owner() const { return owner_; }
    bool isSelected() const { return selected_; }

protected:
    // A selected row may look different; draw() sees SELECTED invalid when it changes.
    void setSelected(bool v);
    // The list parks an unused renderer; typed renderers drop their item then.
    virtual void unbind() { index_ = -1; }

private:
    friend class ListBase;
    template <class>
    friend class TypedList;
    void handleTouch(TouchEvent& event);

    int index_ = -1;
    ListBase* owner_ = nullptr;
    bool selected_ = false;
    int touchId_ = -1;
};

// What a list of Item makes its renderers from.
template <class Item>
class ItemRenderer : public ItemRendererBase {
public:
    // The item shown; none while the renderer is parked.
    const Item* data() const { return data_; }

protected:
    // Fills the renderer from its item; runs whenever the list hands it one, or updates it.
    virtual void commitData(const Item& item, int index) = 0;

private:
    template <class>
    friend class TypedList;
    void bind(const Item& item, int index) {
        data_ = &item;
        commitData(item, index);
        invalidate(DATA);
    }

protected:
    void unbind() override {
        ItemRendererBase::unbind();
        data_ = nullptr;
    }
    const Item* data_ = nullptr;
};
