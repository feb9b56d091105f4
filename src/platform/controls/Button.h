#pragma once
// A push button: a skin per state, a label and an icon laid out inside padding, "triggered"
// when a touch that began on it ends over it, and optionally a toggle ("change" when its
// selection changes) for tabs and check boxes. A disabled button takes no touches. By default a
// touch anywhere in its rectangle hits it; with the quick hit test off, its children are tested
// instead, so an invisible child may widen or shape the touch area.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/controls/Control.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/StateValueSelector.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"

class Button : public Control {
public:
    using Skin = std::shared_ptr<DisplayObject>;
    // Chooses the skin of a state; may hand back oldSkin changed, so one image serves every state.
    using StateToSkinFunction = std::function<Skin(Button& button, std::string_view state, Skin oldSkin)>;

    Button();

    const std::string& label() const { return label_; }
    void setLabel(std::string text);
    // Replaces the default renderer's format for this button's label.
    void setLabelFormat(std::optional<TextFormat> format);
    // The label's text field, made on the first validation.
    TextField* labelField() const { return labelField_.get(); }

    void setDefaultSkin(Skin skin);
    void setDefaultSelectedSkin(Skin skin);
    void setSkinForState(std::string_view state, Skin skin, bool isSelected = false);
    void setStateToSkinFunction(StateToSkinFunction fn);
    DisplayObject* currentSkin() const { return currentSkin_.get(); }

    void setDefaultIcon(Skin icon);
    void setDefaultSelectedIcon(Skin icon);
    DisplayObject* currentIcon() const { return currentIcon_.get(); }
    void setIconOffset(float x, float y);

    void setPadding(float all) { setPadding(all, all, all, all); }
    void setPadding(float top, float right, float bottom, float left);
    void setGap(float gap);
    void setHorizontalAlign(HAlign a);
    void setVerticalAlign(VAlign a);
    // A touch area at least this large, centred on the button, for small check boxes and icons.
    void setMinTouchSize(float w, float h);

    bool isToggle() const { return isToggle_; }
    void setIsToggle(bool v) { isToggle_ = v; }
    bool isSelected() const { return isSelected_; }
    void setSelected(bool v);

    std::string_view currentState() const { return state_; }

    DisplayObject* hitTest(Point local) override;

protected:
    void draw() override;
    void onStageChanged(bool onStage) override;
    // The press: down while the touch is over the button, triggered when it ends there.
    virtual void handleTouch(TouchEvent& event);
    // Toggles a toggle button, then sends "triggered".
    virtual void trigger();
    void setCurrentState(std::string_view state);

private:
    void refreshSkin();
    void refreshIcon();
    void refreshLabel();
    void swapChild(Skin& current, Skin next, int index);
    void layoutContent();
    bool isOver(const Touch& touch) const;

    std::string label_;
    std::optional<TextFormat> labelFormat_;
    std::shared_ptr<TextField> labelField_;
    StateValueSelector<Skin> skins_, icons_;
    StateToSkinFunction stateToSkin_;
    Skin currentSkin_, currentIcon_;
    std::optional<Point> skinNaturalSize_;
    float paddingTop_ = 0, paddingRight_ = 0, paddingBottom_ = 0, paddingLeft_ = 0, gap_ = 0;
    float iconOffsetX_ = 0, iconOffsetY_ = 0, minTouchWidth_ = 0, minTouchHeight_ = 0;
    HAlign hAlign_ = HAlign::center;
    VAlign vAlign_ = VAlign::center;
    bool isToggle_ = false, isSelected_ = false;
    std::string state_{ButtonState::UP};
    int touchId_ = -1;
};
