/*
 * Declares one card class for each kind of record the shop lists. The shared template handles
 * taps, fading, size and the moment of filling; a class here adds its design width, its own
 * pictures and labels, and the fill that sets them. Those members are null until the first fill,
 * so the accessors can return null before it.
 */
#pragma once
// The four cards of the shop: a weapon (locked until unlocked), a weapon pack, a farming pack
// (double farming locked until bought) and, in the banana-packs dialog, a banana pack.

#include "data/model/ShopVOs.h"
#include "screens/shop/ShopItemRenderer.h"

// A forward declaration is enough here, as the header only handles pointers to images.
class Image;

class ShopProjectileItemRenderer : public ShopItemRenderer<ProjectileVO> {
public:
    // The template inherits ShopCardBase as protected, so the height is declared again to be
    // readable from outside. ShopScr uses the width to work out how long a row of cards is.
    static constexpr int WIDTH_DESIGN = 320, HEIGHT_DESIGN = ShopCardBase::HEIGHT_DESIGN;
    ShopProjectileItemRenderer(AppContext& context, AdvancedAssetsManager& assets)
        : ShopItemRenderer(context, assets, WIDTH_DESIGN) {}

    Image* picture() const { return picture_; }
    Image* lock() const { return lock_; }
    Label* supplyLabel() const { return supplyL_; }

protected:
    void fill(const ProjectileVO& weapon, int index) override;

private:
    // These pointers do not own anything; the images and labels belong to the card as its
    // children.
    Image* picture_ = nullptr;
    Image* lock_ = nullptr;
    Label* supplyL_ = nullptr;
};

class ShopProjectilePackItemRenderer : public ShopItemRenderer<ProjectilesPackVO> {
public:
    static constexpr int WIDTH_DESIGN = 550, HEIGHT_DESIGN = ShopCardBase::HEIGHT_DESIGN;
    ShopProjectilePackItemRenderer(AppContext& context, AdvancedAssetsManager& assets)
        : ShopItemRenderer(context, assets, WIDTH_DESIGN) {}

protected:
    void fill(const ProjectilesPackVO& pack, int index) override;

private:
    Image* picture_ = nullptr;
    Label* descrL_ = nullptr;
};

// The one card here that stacks three pictures: a pad, the pack's icon and a lock over both.
class ShopFarmingPackItemRenderer : public ShopItemRenderer<ShopFarmingPackVO> {
public:
    static constexpr int WIDTH_DESIGN = 440, HEIGHT_DESIGN = ShopCardBase::HEIGHT_DESIGN;
    ShopFarmingPackItemRenderer(AppContext& context, AdvancedAssetsManager& assets)
        : ShopItemRenderer(context, assets, WIDTH_DESIGN) {}

    Image* pad() const { return pad_; }
    Image* icon() const { return icon_; }
    Image* lock() const { return lock_; }

protected:
    void fill(const ShopFarmingPackVO& pack, int index) override;

private:
    Image* pad_ = nullptr;
    Image* icon_ = nullptr;
    Image* lock_ = nullptr;
};

// The only card here whose look depends on its index, which picks the tints and the picture.
class ShopBananaPackItemRenderer : public ShopItemRenderer<BananaPackVO> {
public:
    static constexpr int WIDTH_DESIGN = 310, HEIGHT_DESIGN = ShopCardBase::HEIGHT_DESIGN;
    ShopBananaPackItemRenderer(AppContext& context, AdvancedAssetsManager& assets)
        : ShopItemRenderer(context, assets, WIDTH_DESIGN) {}

    Image* picture() const { return picture_; }
    Label* amountLabel() const { return amountL_; }
    // The background's and the price pad's tints by position, in a cycle of five.
    static std::uint32_t backgroundTint(int index);
    static std::uint32_t padTint(int index);

protected:
    void fill(const BananaPackVO& pack, int index) override;

private:
    Image* picture_ = nullptr;
    Label* amountL_ = nullptr;
    // Stands in for the common price bar, which this card hides.
    Scale9Image* pricePad_ = nullptr;
};
