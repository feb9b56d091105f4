// The weapons menu on the stage: the grid it opens into, what each touch of the open menu does,
// supplies refreshed after a purchase, and a free-shooting game without counts or shop.

#include <gtest/gtest.h>

#include "siege/SiegeScreenStage.h"
#include "ui/component/UIButtons.h"

namespace {

class ProjectilesMenuTest : public UiTest {
protected:
    // The menu of its own runs on the game's scheduler and goes first.
    void TearDown() override {
        if (own) own->removeFromParent(true);
        UiTest::TearDown();
    }

    SiegeScreenStage game{*ui};

    // A menu of its own over the game, with the game's pictures and counters of its callbacks.
    ProjectilesMenu& standalone(const std::vector<int>& ids) {
        own = std::make_shared<ProjectilesMenu>(game.context().assetsUI(), true, &game.context().uiJuggler());
        own->setY(static_cast<float>(ui->stage().stageHeight()) - ProjectilesMenu::ITEM_HEIGHT);
        ui->stage().addChild(own);
        own->onToggledCallback = [this](bool) { ++toggles; };
        own->onShopClickedCallback = [this] { ++shops; };
        own->onProjectileSelectedCallback = [this](const siege::ProjectileVO&) { ++selections; };
        own->onProjectileSelectedInactiveCallback = [this](const siege::ProjectileVO& vo) {
            inactive.push_back(static_cast<int>(vo.ID));
        };
        own->populate(ids, game.user.get());
        ui->wait(0.5);
        return *own;
    }
    void open(ProjectilesMenu& menu) {
        menu.expand();
        ui->wait(1);
    }

    std::shared_ptr<ProjectilesMenu> own;
    int toggles = 0, shops = 0, selections = 0;
    std::vector<int> inactive;
};

TEST_F(ProjectilesMenuTest, ThirteenWeaponsOpenIntoRowsOfFiveOnTheBaseRow) {
    game.open(GameMode::SINGLEPLAYER);
    ProjectilesMenu& menu = game.menu();
    ASSERT_EQ(menu.items().size(), 13u);
    EXPECT_FALSE(menu.isOpen());
    EXPECT_EQ(menu.selected()->vo.ID, 1u);
    open(menu);
    const float w = ProjectilesMenu::ITEM_WIDTH, h = ProjectilesMenu::ITEM_HEIGHT,
                gap = ProjectilesMenu::COLUMN_GAP;
    struct Cell {
        std::size_t index;
        unsigned id;
        int col, row;
    };
    for (const Cell c : {Cell{0, 1, 0, 0}, Cell{4, 7, 4, 0}, Cell{5, 8, 0, 1}, Cell{10, 14, 0, 2},
                         Cell{11, 11, 1, 2}, Cell{12, 15, 2, 2}}) {
        const ProjectilesMenuItem& item = *menu.items()[c.index];
        EXPECT_EQ(item.vo.ID, c.id);
        EXPECT_FLOAT_EQ(item.x(), w * (c.col + 0.5f) + c.col * gap) << c.id;
        EXPECT_FLOAT_EQ(item.y(), h * (c.row + 0.5f) - 2 * h) << c.id;
    }
    // The straw is unlimited; a weapon without supply is crossed and shows no count.
    EXPECT_EQ(menu.items()[0]->countText()->text(), "∞");
    EXPECT_TRUE(menu.items()[0]->active());
    EXPECT_TRUE(menu.items()[10]->crossShown());
    EXPECT_FALSE(menu.items()[10]->countText()->visible());
    // The whole grid lies on the 720-high stage too.
    EXPECT_GE(menu.items()[0]->getBounds(nullptr).y, 0);
}

TEST_F(ProjectilesMenuTest, AFewWeaponsOpenIntoOneRowAndTheListIsCappedAtThirty) {
    game.open(GameMode::SINGLEPLAYER);
    ProjectilesMenu& three = standalone({1, 2, 4});
    open(three);
    for (const auto& item : three.items()) EXPECT_FLOAT_EQ(item->y(), ProjectilesMenu::ITEM_HEIGHT / 2);
    EXPECT_FLOAT_EQ(three.padWidth(), 3 * ProjectilesMenu::ITEM_WIDTH + ProjectilesMenu::ROW_MARGIN);

    std::vector<int> many;
    for (int i = 0; i < 40; ++i) many.push_back(ProjectileFactory::ALL_PROJECTILES[i % 13]);
    own->removeFromParent(true);
    EXPECT_EQ(standalone(many).items().size(), 30u);
}

TEST_F(ProjectilesMenuTest, TouchesOfTheOpenMenu) {
    game.open(GameMode::SINGLEPLAYER);
    ProjectilesMenu& menu = standalone({1, 2, 13});
    selections = toggles = 0;

    // The selected cell: closed again, nothing but the toggle.
    open(menu);
    ui->tap(*menu.items()[0]);
    ui->wait(0.5);
    EXPECT_FALSE(menu.isOpen());
    EXPECT_EQ(toggles, 2);
    EXPECT_EQ(selections, 0);

    // A weapon without supply: the offer, the old selection, the menu still open.
    open(menu);
    ui->tap(*menu.items()[2]);
    ui->wait(0.5);
    EXPECT_EQ(inactive, std::vector<int>{13});
    EXPECT_EQ(menu.selected(), menu.items()[0].get());
    EXPECT_TRUE(menu.isOpen());

    // A weapon with supply: chosen, and the menu closes.
    ui->tap(*menu.items()[1]);
    ui->wait(0.5);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(menu.selected(), menu.items()[1].get());
    EXPECT_FALSE(menu.isOpen());

    // SHOP: the shop once, then closed.
    open(menu);
    ui->tap(*menu.shopButton());
    ui->wait(0.5);
    EXPECT_EQ(shops, 1);
    EXPECT_FALSE(menu.isOpen());
}

TEST_F(ProjectilesMenuTest, ATapAnywhereElseOnlyClosesTheOpenMenu) {
    game.open(GameMode::SINGLEPLAYER);
    ProjectilesMenu& menu = game.menu();
    open(menu);
    // Where the exit button is.
    ui->tap(game.hud().bExit()->content());
    ui->wait(0.5);
    EXPECT_FALSE(menu.isOpen());
    EXPECT_FALSE(game.screen->leaving());
    EXPECT_EQ(game.screen->currentPopup(), nullptr);
}

TEST_F(ProjectilesMenuTest, ABoughtSupplyLiftsTheCross) {
    game.open(GameMode::SINGLEPLAYER);
    ProjectilesMenu& menu = game.menu();
    ProjectilesMenuItem& acid = *menu.items()[9];
    ASSERT_EQ(acid.vo.ID, 13u);
    EXPECT_TRUE(acid.crossShown());
    game.user->offsetProjectileSupplyCount(13, 3);
    menu.updateUserData(game.user.get());
    ui->wait(0.5);
    EXPECT_FALSE(acid.crossShown());
    ASSERT_NE(acid.countText(), nullptr);
    EXPECT_EQ(acid.countText()->text(), "3");
    EXPECT_TRUE(acid.countText()->visible());
}

}  // namespace
