#pragma once
// The base of the panels that menu screens open over themselves: a panel over a dimmed screen
// with its content in three layers (pictures and rows, labels, buttons) that pop in one after
// the other. A tap outside the panel or its close button shrinks it out. Subclasses fill the
// layers through three hooks; the host adds the panel, centres its pivot, places it and shows it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

class AppContext;
class CloseButton;
class Juggler;
class Label;
class UIButtonBase;

class MenuScreenPopup : public Sprite {
public:
    // The size is in screen pixels (design sizes times the scale factor); the default panel is a
    // nine-slice of "listRowElementBg".
    MenuScreenPopup(AppContext& context, float BG_W, float BG_H, std::shared_ptr<DisplayObject> bg = nullptr);

    // Runs once the panel has hidden, while it is still there.
    std::function<void()> onHidden;
    // After onHidden the panel leaves its parent and is disposed; otherwise it stays, hidden.
    bool removeWhenHidden = false;

    // The background's size: the dimmer around the panel never counts.
    float width() const override { return _width; }
    float height() const override { return _height; }
    float w() const { return w_; }
    float h() const { return h_; }
    float scaleFactor() const;

    // The panel must have been on the stage.
    virtual void show();
    virtual void hide(bool instant = false);
    void dispose() override;

protected:
    virtual void initBaseContent() {}
    virtual void initButtons() {}
    virtual void initLabels() {}
    virtual CloseButton* addCloseButton(float x, float y, DisplayObjectContainer* overrideParent = nullptr);
    virtual void onCloseClicked() { hide(); }
    // Skin 1 red, 2 yellow, anything else plain.
    virtual UIButtonBase* addUIButton(const std::string& label, std::function<void()> onTriggeredCallback,
                                      float x = 0, float y = 0,
                                      DisplayObjectContainer* overrideParent = nullptr, int skin = 0);
    virtual Label* addLabel(const std::string& text, float x, float y,
                            DisplayObjectContainer* overrideParent = nullptr);
    virtual void animateComponentsIn();
    virtual void onAnimateInComplete() {}
    // The end of the hide: onHidden, then the removal when the panel goes once hidden.
    void onHideComplete();
    void onStageChanged(bool onStage) override;

    float w_, h_;
    AppContext& context;
    std::shared_ptr<DisplayObject> bg;
    Juggler* juggler = nullptr;
    float _width = 0, _height = 0;
    Sprite* containerBaseContent = nullptr;
    Sprite* containerLabels = nullptr;
    Sprite* containerButtons = nullptr;
    std::vector<UIButtonBase*> buttons;

private:
    void build();
    bool built_ = false;
};
