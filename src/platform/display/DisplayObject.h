#pragma once
// The base of everything on the display list: a transform, visibility, touchability, events
// that bubble to the parent, and a life that ends with dispose(). Parents own their children;
// a removed or disposed object stays in memory until the frame ends.

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/host/Gpu.h"

class DisplayObjectContainer;
class Stage;
class Painter;

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    float x() const { return x_; }
    float y() const { return y_; }
    virtual void setX(float v);
    virtual void setY(float v);
    void setPosition(float px, float py) {
        setX(px);
        setY(py);
    }
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }
    virtual void setPivotX(float v);
    virtual void setPivotY(float v);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    virtual void setScaleX(float v);
    virtual void setScaleY(float v);
    void setScale(float v) {
        setScaleX(v);
        setScaleY(v);
    }
    float rotation() const { return rotation_; }
    void setRotation(float radians);
    float alpha() const { return alpha_; }
    virtual void setAlpha(float v);
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode m) { blendMode_ = m; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    // Size in the parent's coordinates; setting it changes the scale.
    virtual float width() const;
    virtual float height() const;
    virtual void setWidth(float w);
    virtual void setHeight(float h);

    // The object's extent in its own coordinates.
    virtual Rect localBounds() const { return {}; }
    // The object's extent in another object's coordinates; none means the stage's.
    virtual Rect getBounds(const DisplayObject* targetSpace) const;
    Rect bounds() const;

    Matrix transformationMatrix() const;
    // From this object's coordinates to those of target (none: the stage's).
    Matrix transformationMatrixTo(const DisplayObject* target) const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // The object under a point given in this object's coordinates.
    virtual DisplayObject* hitTest(Point local);
    virtual void render(Painter& painter, const Matrix& toStage, float parentAlpha);

    void alignPivot(HAlign h = HAlign::center, VAlign v = VAlign::center);

    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const;
    DisplayObject* root() const;
    bool isDescendantOf(const DisplayObject* ancestor) const;
    void removeFromParent(bool dispose = false);

    // Ends the object's life: listeners, tweens and calls bound to it are dropped unrun.
    virtual void dispose();
    bool disposed() const { return disposed_; }
    Guard guard() const { return life_.guard(); }
    std::shared_ptr<DisplayObject> self() { return weak_from_this().lock(); }

    // Objects that listen for the frame event are told every frame while on the stage.
    static void broadcastEnterFrame(Stage& stage, double passedTime);

protected:
    EventDispatcher* bubbleParent() const override;
    std::shared_ptr<const void> retainForDispatch() const override;
    void onListenerAdded(std::string_view type) override;
    // Told when the object joins or leaves a stage, after the event has gone out.
    virtual void onStageChanged(bool /*onStage*/) {}

private:
    friend class DisplayObjectContainer;
    void notifyStage(bool onStage);

    float x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true, touchable_ = true, useHandCursor_ = false, disposed_ = false;
    BlendMode blendMode_ = BlendMode::normal;
    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    Lifetime life_;
    mutable Matrix matrix_;
    mutable bool matrixDirty_ = true;
};
