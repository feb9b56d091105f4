/*
 * Gives typed ways to fill a child list: add() builds a child and passes it to addChild(), which
 * goes through addChildAt() to insertChild(), where the child is linked in. The templates hand
 * back the caller's own type, while the list stores base pointers. Children are held by shared
 * pointers, and their link back to the parent is a raw one.
 */
#pragma once
// A display object with children, drawn in order, the last on top. It owns them.

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"

class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    template <class T>
    T* addChild(std::shared_ptr<T> child) {
        // Read before the move empties child; a null child gives null back.
        T* raw = child.get();
        addChildAt(std::move(child), numChildren());
        return raw;
    }
    template <class T>
    T* addChildAt(std::shared_ptr<T> child, int index) {
        T* raw = child.get();
        insertChild(std::static_pointer_cast<DisplayObject>(std::move(child)), index);
        return raw;
    }
    // Makes a child of type T in place and returns it.
    template <class T, class... Args>
    T* add(Args&&... args) {
        return addChild(std::make_shared<T>(std::forward<Args>(args)...));
    }

    void removeChild(DisplayObject* child, bool dispose = false);
    void removeChildAt(int index, bool dispose = false);
    // end is inclusive; the defaults cover the whole list.
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    DisplayObject* getChildByName(std::string_view name) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    bool contains(const DisplayObject* object) const;
    // The live list: copy it before running code that may add or remove children, as notifyStage()
    // does.
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    Rect localBounds() const override;
    Rect getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter, const Matrix& toStage, float parentAlpha) override;
    void dispose() override;

private:
    void insertChild(std::shared_ptr<DisplayObject> child, int index);
    std::vector<std::shared_ptr<DisplayObject>> children_;
};
