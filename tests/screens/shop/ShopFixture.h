/*
 * Sets up a shop without a network or a real player: a price list from JSON goes into the
 * configuration, a user and a server controller are made and published through the application
 * context, and the shop's assets are loaded before a test body starts. Tests then set balances,
 * take records from the price list and open dialogs or screens over them. The context holds plain
 * pointers while the fixture owns the controllers, so the teardown clears the stage first and
 * destroys the controllers last.
 */
#pragma once
// The shop's pieces on the UI test stage: a player with a record of their own, the local shop
// operations, a small price list, and the shop's own pictures loaded.

#include <nlohmann/json.hpp>

#include "data/Conf.h"
#include "data/server/ServerDataController.h"
#include "data/user/UserDataController.h"
#include "platform/controls/Label.h"
#include "platform/host/SecretStore.h"
#include "platform/host/TempDir.h"
#include "ui/UiStage.h"
#include "ui/component/UIButtons.h"

// Two weapons: Wood (600 a shot, 300 bananas to unlock) and Mangustan (15 gems or 3000 bananas).
inline nlohmann::json shopTestItems() {
    // The records cover the special cases: a weapon that costs nothing, prices in one currency and
    // in both, a pack that mixes two weapons, and a farming pack with an id the shop can't
    // interpret. Tests count on these numbers, so a changed price changes their expected sums.
    return nlohmann::json::parse(R"({
      "projectiles": [
        {"id": 1, "name": "Straw", "baseUsagePrice": 0, "unlockPrice": {"gem": 0, "bananas": 0}},
        {"id": 2, "name": "Wood", "baseUsagePrice": 600, "unlockPrice": {"gem": 0, "bananas": 300},
         "descr": "A solid wooden ball."},
        {"id": 8, "name": "Mangustan", "baseUsagePrice": 2300, "unlockPrice": {"gem": 15, "bananas": 3000},
         "descr": "A ripe fruit."}
      ],
      "projectilesPacks": [
        {"id": 1, "name": "Pair Pack", "descr": "Wood and fruit.", "price": {"gem": 10, "bananas": 2000},
         "projectiles": [{"id": 2, "amount": 5}, {"id": 8, "amount": 3}]},
        {"id": 2, "name": "Banana Pack", "descr": "Wood only.", "price": {"gem": 0, "bananas": 2000},
         "projectiles": [{"id": 2, "amount": 5}]}
      ],
      "farmingPacks": [
        {"id": 1, "name": "Small Basket", "amount": 5, "descr": "5 more farming games.",
         "price": {"gem": 0, "bananas": 2500}},
        {"id": 4, "name": "Double Farming", "amount": 0, "descr": "Every harvest counts twice.",
         "price": {"gem": 40, "bananas": 0}},
        {"id": 7, "name": "Mystery", "amount": 3, "descr": "Who knows.", "price": {"gem": 1, "bananas": 0}}
      ],
      "bananaPacks": [
        {"id": 1, "name": "Bunch", "amount": 5000, "price": 20},
        {"id": 2, "name": "Crate", "amount": 35000, "price": 50}
      ]
    })");
}

class ShopTest : public UiTest {
protected:
    void SetUp() override {
        SecretStore::useFileBackend();
        Conf::ig().resetToDefaults();
        // Set after the reset, which could otherwise put the default prices back.
        Conf::ig().prices = std::make_shared<PriceList>(shopTestItems());
        user = std::make_unique<UserDataController>();
        // The server controller is given a reference to the user controller, so the user has to
        // exist first and must outlive it.
        server = std::make_unique<ServerDataController>(ServerSettings{}, *user);
        AppContext& c = AppContext::singleton();
        c.userDataCtrl = user.get();
        c.serverDataCtrl = server.get();
        shopAssets.init(1 / ui->s(), {}, {"assets/shop/"});
        // Finished loads are taken in by the frame tasks on this thread, so they have to be run
        // while waiting. The loop ends as soon as the assets are ready, or after 2000 rounds of at
        // least a millisecond each.
        for (int i = 0; i < 2000 && !shopAssets.assetsReady(); ++i) {
            FrameTasks::run();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void TearDown() override {
        // Display objects may still use the textures and controllers, so they are removed and the
        // graveyard is emptied before either goes.
        ui->stage().removeChildren(0, -1, true);
        Graveyard::empty();
        shopAssets.dispose();
        AppContext& c = AppContext::singleton();
        c.serverDataCtrl = nullptr;
        server.reset();
        user.reset();
        Conf::ig().resetToDefaults();
        UiTest::TearDown();
    }

    // Sets the balances to exactly these.
    void balances(int bananas, int gems) {
        // The controller takes changes, not totals: going from 1000 bananas to 100 is an offset of
        // -900.
        user->offsetBananas(bananas - user->getBananas());
        user->offsetGems(gems - user->getGems());
    }
    // Refers to the configuration's own list. A test that wants another price copies a record and
    // alters the copy.
    const PriceList& prices() const { return *Conf::ig().prices; }

    TempDir dir;
    // Declared before the server, so that even without a teardown the members would be destroyed
    // in the right order, server first.
    std::unique_ptr<UserDataController> user;
    std::unique_ptr<ServerDataController> server;
    AdvancedAssetsManager shopAssets;
};
