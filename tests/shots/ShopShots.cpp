// Pictures of the shop at both stage sizes: each tab over the campaign map, the weapon dialog
// locked and unlocked, the weapon-pack dialog locked and buyable, the farming-pack dialogs, the
// banana packs with their question, and the shop and the weapon dialog over a siege game.

#include <gtest/gtest.h>

#include "journeys/ShopVisit.h"
#include "journeys/SiegeVisit.h"
#include "shots/Shots.h"
#include "ui/component/UIButtons.h"

using namespace ShopVisit;
using namespace SiegeVisit;

namespace {

// The cards fade in from their first drawing on; the picture waits until they have.
void settle(Game& game) {
    // The picture itself is thrown away; it is taken only because drawing the cards starts their
    // fade, and waiting alone would not.
    game.picture();
    game.wait(1);
}

// Expects the shop to be open with `card` in view, and leaves it that way: the wait after "close"
// lets the dialog go before the next tap.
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
        // Drags 800 units to the left at half the stage's height, then gives the list time to come
        // to rest. The cards tapped next lie further along the row.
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
        // The flag is changed behind the open shop, so the tab is left and entered again to show
        // it. The list then starts from its beginning, which is why the drag is repeated.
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
        // Here the shop is reached by touching the banana count in the bar instead of the shop's
        // own button, and it opens on the banana packs.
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

TEST(Shots, ShopOverSiege) {
    for (const ShotSize size : SHOT_SIZES) {
        Game game(shotOptions(size));
        openMap(game, 5000, 20);
        game.tap("level1");
        waitForGame(game);
        // The lessons shown at the start of a level have to be out of the way before the weapons
        // menu can be tapped.
        readTheLessons(game);
        game.tap("projectilesMenuPad").wait(0.6);
        game.savePicture(shotFile("siege-weapons-menu", size));
        game.tap("projectilesMenuShop").wait(0.5);
        tapAway(game);
        game.waitFor("WEAPONS").wait(1);
        settle(game);
        game.savePicture(shotFile("shop-over-siege", size));
        // The back button is found from the "SHOP" label, which must sit exactly two levels below
        // the title bar; a change in that nesting has to be followed here.
        touchCentre(game,
                    *dynamic_cast<const MenuScreenTitleBar*>(game.find("SHOP")->parent()->parent())->backBtn);
        game.wait(1.5);

        // Back in the siege, the menu is opened afresh and a weapon is picked whose question
        // leads, on "OK", to its dialog in the shop.
        game.tap("projectilesMenuPad").wait(0.6);
        game.tap("projectile8").wait(0.6);
        game.savePicture(shotFile("siege-weapon-question", size));
        game.tap("OK").wait(0.5);
        tapAway(game);
        game.waitFor("WEAPON: Mangustan").wait(0.6);
        game.savePicture(shotFile("siege-weapon-dialog", size));
    }
}
