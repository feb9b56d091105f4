#pragma once
// The pause menu of the siege games played against others: resume, the shop, or surrender. The
// siege screen owns it, shows it as its pause and hears through onHiddenCallback when it hides,
// which always resumes the game.

#include <functional>

#include "ui/pausemenu/PauseMenu.h"

class SiegePauseMenu : public PauseMenu {
public:
    static constexpr const char* RESUME = "RESUME GAME";
    static constexpr const char* SHOP = "SHOP";
    static constexpr const char* SURRENDER = "SURRENDER";

    SiegePauseMenu(AdvancedAssetsManager& assets, std::function<void()> onShop, std::function<void()> onExit);

protected:
    void onAddedToStage() override;

private:
    std::function<void()> onShop_;
    std::function<void()> onExit_;
};
