/*
 * Fills the base pause menu with its three buttons once it is on the stage; resume merely animates
 * the menu out, while the other two call the owner's callbacks if they are set.
 */
#include "siege/hud/pause/SiegePauseMenu.h"

SiegePauseMenu::SiegePauseMenu(AdvancedAssetsManager& assets, std::function<void()> onShop,
                               std::function<void()> onExit)
    : PauseMenu(assets), onShop_(std::move(onShop)), onExit_(std::move(onExit)) {
    setName("pauseMenu");
}

void SiegePauseMenu::onAddedToStage() {
    PauseMenu::onAddedToStage();
    addButton(RESUME, [this] { animateOut(); });
    addButton(
        SHOP,
        [this] {
            if (onShop_) onShop_();
        },
        1);
    addButton(
        SURRENDER,
        [this] {
            if (onExit_) onExit_();
        },
        2);
}
