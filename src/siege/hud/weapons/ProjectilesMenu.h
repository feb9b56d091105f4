#pragma once
// The weapon chooser at the bottom-left corner of the shooting HUD. Closed, it shows the selected
// weapon alone in one cell; a tap opens it into a grid of rows of five, filled from the top, whose
// last row lies on the base row, with the supplies, a bracket around the selection and, where the
// game spends supply, a "SHOP" button. While it is open every touch outside it only closes it.
// The menu's origin is the top-left corner of its base row.

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "siege/world/misc/SiegeSettings.h"
#include "siege/world/projectiles/ProjectileVO.h"

class AdvancedAssetsManager;
class Juggler;
class ProjectilesMenuItem;
class Quad;
class Scale9Image;
class TouchEvent;
class UIButtonBase;
class UserDataController;

class ProjectilesMenu : public Sprite {
public:
    static constexpr int MAX_ITEMS_COUNT = 30;
    static constexpr int COLUMNS = 5;
    // Design units; the stage's are these times the scale factor.
    static constexpr float ITEM_HEIGHT = 120, ITEM_WIDTH = 180, COLUMN_GAP = 10, ROW_MARGIN = 20;
    static constexpr double OPEN_TIME = 0.35, CLOSE_TIME = 0.25, SPREAD_TIME = 0.25;

    // The animations run on `juggler`, or the application's UI scheduler.
    ProjectilesMenu(AdvancedAssetsManager& assets, bool showShopBtn, Juggler* juggler = nullptr);
    ProjectilesMenu(AdvancedAssetsManager& assets, bool showShopBtn, Juggler* juggler,
                    SiegeSettings settings);
    ~ProjectilesMenu() override;

    std::function<void(bool open)> onToggledCallback;
    std::function<void()> onShopClickedCallback;
    std::function<void(const siege::ProjectileVO&)> onProjectileSelectedCallback;
    std::function<void(const siege::ProjectileVO&)> onProjectileSelectedInactiveCallback;

    // Whether supply counts are shown and decide which weapons can be chosen.
    bool showProjectileSupplyCount = true;
    bool closeOnItemSelected = true;

    // Builds a cell for each id, at most MAX_ITEMS_COUNT. With autoSelect the first available
    // weapon is chosen and the menu closed on the next frame.
    void populate(const std::vector<int>& ids, UserDataController* user = nullptr, bool autoSelect = true);
    void updateUserData(UserDataController* user);

    ProjectilesMenuItem* selectFirstAvailableItem();
    ProjectilesMenuItem* selectItemAt(int index);
    // None, changing nothing, when no cell holds that weapon.
    ProjectilesMenuItem* selectItemWithID(int id);
    ProjectilesMenuItem* selectItem(ProjectilesMenuItem* item);

    void expand();
    void retract();
    // Places the shop button and the layer that takes the touches outside the open menu.
    void onResize();
    void dispose() override;

    bool isOpen() const { return open_; }
    bool busy() const { return !touchEnabled_; }
    ProjectilesMenuItem* selected() const { return selected_; }
    const std::vector<std::shared_ptr<ProjectilesMenuItem>>& items() const { return items_; }
    UIButtonBase* shopButton() const { return shopButton_.get(); }
    Quad& voidPad() const { return *voidPad_; }
    // The pad's width and height now, in the stage's units.
    float padWidth() const;
    float itemWidth() const { return ITEM_WIDTH * scale_; }
    float itemHeight() const { return ITEM_HEIGHT * scale_; }

protected:
    void onStageChanged(bool onStage) override;

private:
    void build();
    void clearItems();
    void arrange();
    void onTouch(TouchEvent& event);
    void showSelector();
    void hideSelector();
    bool allInactive() const;
    int indexOf(const ProjectilesMenuItem* item) const;
    int countFor(int id, UserDataController* user) const;
    Juggler& juggler() const;

    AdvancedAssetsManager& assets_;
    Juggler* juggler_;
    SiegeSettings settings_;
    bool hasShopButton_;
    float scale_;
    std::vector<int> ids_;
    std::vector<std::shared_ptr<ProjectilesMenuItem>> items_;
    ProjectilesMenuItem* selected_ = nullptr;
    bool open_ = true;
    bool touchEnabled_ = true;
    bool built_ = false;
    std::shared_ptr<Quad> voidPad_;
    std::shared_ptr<Scale9Image> pad_;
    std::shared_ptr<UIButtonBase> shopButton_;
    std::shared_ptr<Sprite> cells_;
    std::shared_ptr<Scale9Image> selector_;
};
