#pragma once
// What sits on the selected block or banana target in the editor: a frame of brackets, an
// outline of the object's shape, a drag area and two round buttons that turn the object either
// way. It lives in the world's display, so it moves and zooms with the level, and it grows in
// and shrinks away with each selection.

#include <functional>
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "siege/world/misc/SiegeObjectShape.h"

class AdvancedAssetsManager;
class Scale9Image;
class SmartDisplayObject;

class BuildingSelectionPanel : public Sprite {
public:
    static constexpr const char* ATLAS = "atlas_siege_ui_building";
    static constexpr double SHOW_TIME = 0.35;
    static constexpr double HIDE_TIME = 0.25;
    static constexpr float BRACKETS_MARGIN = 70;
    static constexpr float MARKER_MARGIN = 4;
    enum Marker { SQUARE = 0, CIRCLE = 1, TRIANGLE = 2 };

    explicit BuildingSelectionPanel(AdvancedAssetsManager& assets);

    // Starts the show or the hide animation; the same value again does nothing.
    void setShown(bool value);
    bool shown() const { return shown_; }

    // The object's size in stage pixels: its model's times the scale factor.
    void updateSelectionDimensions(float width, float height, float scaleFactor);
    void updateSelectionShape(SiegeObjectShape shape);
    void updateSelectionRotation(float angle);

    // 0 hidden to 1 shown; drives every part of the panel.
    float visibility() const { return visibility_; }
    void setVisibility(float v);

    DisplayObject* hitArea() const { return hitArea_.get(); }
    // The left button turns the object anticlockwise, the right one clockwise.
    DisplayObject* buttonRotateLeft() const { return buttonRotateLeft_.get(); }
    DisplayObject* buttonRotateRight() const { return buttonRotateRight_.get(); }
    Scale9Image* selectionBrackets() const { return selectionBrackets_.get(); }
    SmartDisplayObject* selectionMarker() const { return selectionMarker_.get(); }

    // Run by the input handler when a touch ends on the left or the right button.
    std::function<void()> onButtonRotateLeftCallback;
    std::function<void()> onButtonRotateRightCallback;

private:
    std::shared_ptr<Sprite> makeButton(AdvancedAssetsManager& assets, bool mirrored);

    std::shared_ptr<Image> hitArea_;
    std::shared_ptr<Sprite> buttonRotateLeft_;
    std::shared_ptr<Sprite> buttonRotateRight_;
    std::shared_ptr<Scale9Image> selectionBrackets_;
    std::shared_ptr<SmartDisplayObject> selectionMarker_;
    float visibility_ = 0;
    bool shown_ = false;
};
