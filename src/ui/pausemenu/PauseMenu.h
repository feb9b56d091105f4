#pragma once
// A full-stage overlay that darkens the game and shows a centred column of theme buttons. It
// starts hidden; a subclass adds its buttons when the menu joins the stage, the owner opens it
// with animateIn and hears through onHiddenCallback when it starts to hide. It runs on real time,
// so it animates while the game is paused.

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

class AdvancedAssetsManager;
class Juggler;
class UIButtonBase;

class PauseMenu : public Sprite {
public:
    explicit PauseMenu(AdvancedAssetsManager& assets);

    // True for a second after each animation starts; owners ignore their toggles meanwhile.
    bool busy = false;
    bool hidden = true;
    // Any button starts hiding the menu.
    bool autohide = true;
    std::function<void()> onHiddenCallback;

    void animateIn();
    void animateOut();
    Juggler& juggler() const;
    void setJuggler(Juggler* juggler) { _juggler = juggler; }
    const std::vector<UIButtonBase*>& buttonList() const { return buttons; }

protected:
    // Sizes the dimmer and hides the menu; a subclass calls it first, then adds its buttons.
    virtual void onAddedToStage();
    // 0 plain, 1 yellow with the shop icon, 2 red.
    UIButtonBase* addButton(const std::string& labelText, std::function<void()> onClickCallback = {},
                            int buttonType = 0);
    void onStageChanged(bool onStage) override;

    AdvancedAssetsManager& assets;
    Quad* dimmer;
    Sprite* buttonsContainer;

private:
    void markBusy();
    Juggler* _juggler = nullptr;
    std::vector<UIButtonBase*> buttons;
    bool added_ = false;
    int changes_ = 0;
};
