#pragma once
// One cell of the weapons menu: the weapon's picture over a cell-sized touch area, its supply
// below right and a cross over a weapon that cannot be chosen. The cell's origin is its centre.

#include <memory>

#include "platform/core/Lifetime.h"
#include "platform/display/Sprite.h"
#include "siege/world/projectiles/ProjectileVO.h"

class AdvancedAssetsManager;
class Image;
class Juggler;
class TextField;

class ProjectilesMenuItem : public Sprite {
public:
    // The supply that is never used up, shown as "∞".
    static constexpr int UNLIMITED = 2147483647;

    // count is the supply shown, or below 0 for none.
    ProjectilesMenuItem(siege::ProjectileVO vo, int count, bool active, AdvancedAssetsManager& assets,
                        float height, float width, Juggler* juggler = nullptr);

    const siege::ProjectileVO vo;
    int count() const { return count_; }
    bool active() const { return active_; }

    void updateDetails(int count, bool active);
    void showDetails(double delay = 0);
    void hideDetails(bool instant = false);

    // The selector of the menu sits in here, behind the picture.
    Sprite& selectorContainer() const { return *selectorContainer_; }
    // For tests and the layout: the count text (none when no count is shown) and the cross.
    TextField* countText() const { return countText_.get(); }
    bool crossShown() const;

private:
    void rebuildCountText();
    void applyDetails();
    Juggler& juggler() const;

    int count_;
    bool active_;
    float width_, height_, margin_;
    AdvancedAssetsManager& assets_;
    Juggler* juggler_;
    std::shared_ptr<Sprite> selectorContainer_;
    std::shared_ptr<Sprite> details_;
    std::shared_ptr<TextField> countText_;
    std::shared_ptr<Image> cross_;
};
