// Pictures of the shop at both stage sizes: each tab, the weapon dialog locked and unlocked, the
// weapon-pack dialog locked and buyable, the farming-pack dialogs, and the banana packs with
// their question.

#include <gtest/gtest.h>

#include "journeys/ShopVisit.h"
#include "shots/Shots.h"

using namespace ShopVisit;

namespace {

// The cards fade in from their first drawing on; the picture waits until they have.
void settle(Game& game) {
    game.picture();
    game.wait(1);
}

void dialog(Game& game, std::string_view card, const std::string& name, ShotSize size) {
    game.tap(card).wait(0.6);
    game.savePicture(shotFile(name, size));
    game.tap("close").wait(0.8);
}

}  // namespace

TEST(Shots, Shop) {
    for (const ShotSize size : SHOT_SIZES) {
        Game game(shotOptions(size));
        openMap(game, 24500, 60);
        openShop(game);
        settle(game);
        game.savePicture(shotFile("shop-weapons", size));
        dialog(game, "Wood", "shop-weapon-supply", size);
        game.drag(1100, size.height / 2.f, 300, size.height / 2.f, 0.4).wait(1.5);
        game.savePicture(shotFile("shop-weapons-scrolled", size));
        dialog(game, "Mangustan", "shop-weapon-unlock", size);

        game.tap("WEAPON PACKS").wait(1);
        settle(game);
        game.savePicture(shotFile("shop-weapon-packs", size));
        dialog(game, "Starter Pack", "shop-weapon-pack", size);
        dialog(game, "Trick Pack", "shop-weapon-pack-locked", size);

        game.tap("FARMING").wait(1);
        settle(game);
        game.savePicture(shotFile("shop-farming", size));
        dialog(game, "Small Basket", "shop-farming-pack", size);
        game.drag(1100, size.height / 2.f, 300, size.height / 2.f, 0.4).wait(1.5);
        dialog(game, "Double Farming", "shop-double-farming", size);
        user().farmingDouble(true);
        game.tap("WEAPONS").wait(0.2).tap("FARMING").wait(1);
        game.drag(1100, size.height / 2.f, 300, size.height / 2.f, 0.4).wait(1.5);
        dialog(game, "Double Farming", "shop-double-farming-active", size);
    }
}

TEST(Shots, ShopBananaPacks) {
    for (const ShotSize size : SHOT_SIZES) {
        Game game(shotOptions(size));
        openMap(game, 1000, 65);
        touchCentre(game, *bar().creditsBananasHitArea);
        game.wait(0.5);
        tapAway(game);
        game.waitFor("BANANA PACKS").wait(1.5);
        settle(game);
        game.savePicture(shotFile("shop-banana-packs", size));
        game.tap("Basket").wait(0.6);
        game.savePicture(shotFile("shop-banana-packs-question", size));
    }
}
