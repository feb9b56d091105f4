// The shooting HUD in a real siege game: which buttons show in each mode and when, the score and
// star lines, the crash test's save and its refusals and failures, the offer of a weapon without
// supply, the pointer to a projectile above the screen and the slow-motion vignette.

#include <gtest/gtest.h>

#include "data/model/ErrorTexts.h"
#include "platform/host/Files.h"
#include "siege/SiegeScreenStage.h"
#include "siege/world/projectiles/Projectile.h"
#include "ui/popups/PopupBase.h"
#include "ui/screen/ShopOpener.h"

namespace {

// One game on the base fixture's stage, closed until a test opens it in the mode it needs.
// Whatever the screen must find on opening, such as a balance or a building agenda, goes in before
// open. Tests that try several cases build a fresh stage in each pass.
class HudShootingTest : public UiTest {
protected:
    SiegeScreenStage game{*ui};

    // Closes the screen's popup the way its own follow-up runs.
    void dismissPopup() {
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        PopupBase* popup = game.screen->currentPopup();
        ASSERT_NE(popup, nullptr);
        popup->removeFromParent(true);
        ui->wait(0.1);
    }
    // Depth-first search for a text field with exactly this text; the first hit wins. A hidden
    // object ends the search of its whole branch, so a label inside an invisible popup is not
    // found. Alpha is not looked at.
    static DisplayObject* findText(DisplayObject* o, const std::string& text) {
        if (!o->visible()) return nullptr;
        if (auto* t = dynamic_cast<TextField*>(o); t && t->text() == text) return o;
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
            for (const auto& child : c->children())
                if (DisplayObject* hit = findText(child.get(), text)) return hit;
        return nullptr;
    }
};

TEST_F(HudShootingTest, CampaignRestartButtonComesWithTheFirstShotAndGoesWithTheGame) {
    game.open(GameMode::SINGLEPLAYER);
    HudShooting& hud = game.hud();
    EXPECT_TRUE(SiegeScreenStage::shown(hud.bExit()));
    EXPECT_FALSE(SiegeScreenStage::shown(hud.bRestart()));
    EXPECT_FALSE(SiegeScreenStage::shown(hud.bBack()));
    EXPECT_FALSE(SiegeScreenStage::shown(hud.bSave()));
    game.fire();
    ui->wait(0.5);
    EXPECT_TRUE(SiegeScreenStage::shown(hud.bRestart()));
    // Giving up ends the game whatever the shot hit; buttons, weapons and score must then all go.
    game.shooting().logic->surrender();
    ui->wait(0.5);
    EXPECT_FALSE(SiegeScreenStage::shown(hud.bRestart()));
    EXPECT_FALSE(SiegeScreenStage::shown(hud.bExit()));
    EXPECT_FALSE(hud.projectilesMenu()->visible());
    EXPECT_FALSE(hud.tScore()->visible());
}

// The line rates the shot to come, not those already fired. With limits of 2 and 3, one shot fired
// makes the next the second, still within 2, so three stars; after two the next is the third,
// within 3, so two stars. The fourth and fifth leave one star and the sixth none.
TEST_F(HudShootingTest, TheStarLineShowsWhatTheNextShotCouldStillEarn) {
    game.open(GameMode::SINGLEPLAYER);
    game.context().campaignMapMeta->perfectShots = 2;
    game.context().campaignMapMeta->goodShots = 3;
    const std::string bananas = "¼" + std::to_string(game.user->getBananas()) + "\n";
    const std::pair<unsigned, const char*> table[] = {{0, "●●●"}, {1, "●●●"}, {2, "●●"},
                                                      {3, "●"},   {4, "●"},   {5, ""}};
    for (const auto& [shots, stars] : table) {
        game.shooting().gameResult.shotsCount = shots;
        game.hud().updateInfoTextToStars();
        EXPECT_EQ(game.hud().tScore()->text(), bananas + stars) << shots << " shots";
    }
}

TEST_F(HudShootingTest, ChallengeScoreLineCountsShotsBeforeTheBananas) {
    // The balance changes by a difference, so this brings any starting amount to exactly 150: from
    // 40 it adds 110.
    game.user->offsetBananas(150 - game.user->getBananas());
    game.open(GameMode::CHALLENGE);
    HudShooting& hud = game.hud();
    EXPECT_EQ(hud.tScore()->text(), "¼150");
    game.fire();
    // No frame passes between the shot and the check, so the shot itself must rewrite the line.
    // One shot takes the singular, two the plural.
    EXPECT_EQ(hud.tScore()->text(), "1 SHOT   ¼150");
    game.fire();
    EXPECT_EQ(hud.tScore()->text(), "2 SHOTS   ¼150");
    EXPECT_FALSE(SiegeScreenStage::shown(hud.bRestart()));
}

TEST_F(HudShootingTest, ExitOpensThePauseMenuOnlyInBettingModes) {
    for (const GameMode mode : {GameMode::PUBLIC, GameMode::CHALLENGE, GameMode::TEST}) {
        SiegeScreenStage g(*ui);
        g.open(mode);
        int pauses = 0;
        g.hud().openPauseMenu = [&pauses] { ++pauses; };
        g.hud().onButtonExit();
        ui->wait(0.1);
        if (mode == GameMode::TEST) {
            // Before the first shot the test leaves without a question.
            EXPECT_EQ(pauses, 0);
            EXPECT_TRUE(g.screen->leaving());
        } else {
            EXPECT_EQ(pauses, 1) << GameModes::toString(mode);
            EXPECT_FALSE(g.screen->leaving());
        }
        ui->wait(1);
    }
}

TEST_F(HudShootingTest, TestModeRestartShowsWhileTheLevelIsDamaged) {
    game.open(GameMode::TEST);
    HudShooting& hud = game.hud();
    EXPECT_FALSE(SiegeScreenStage::shown(hud.bRestart()));
    game.context().setWorldDamaged();
    ui->wait(0.5);
    EXPECT_TRUE(SiegeScreenStage::shown(hud.bRestart()));
    // Every weapon is free: no counts, no crosses, no shop.
    for (const auto& item : hud.projectilesMenu()->items()) {
        EXPECT_EQ(item->countText(), nullptr);
        EXPECT_FALSE(item->crossShown());
    }
    EXPECT_EQ(hud.projectilesMenu()->shopButton(), nullptr);
}

// Each part starts from the state the last one left: moving, at rest, damaged, then reloaded. Save
// may show only when the world is both still and whole.
TEST_F(HudShootingTest, CrashTestSavesOnlyAnUndamagedLevelAtRest) {
    game.open(GameMode::REBUILDING);
    game.crashTest();
    HudShooting& hud = game.hud();
    EXPECT_TRUE(SiegeScreenStage::shown(hud.bBack()));
    EXPECT_FALSE(SiegeScreenStage::shown(hud.bExit()));

    // A shot over the tower wakes the world without touching it.
    game.fire();
    ui->wait(0.3);
    // An ASSERT, since after a hit the checks below would meet the damage warning instead of the
    // wait tip.
    ASSERT_FALSE(game.shooting().worldDamaged);
    EXPECT_FALSE(SiegeScreenStage::shown(hud.bSave()));
    EXPECT_EQ(hud.tTip()->text(), HudShooting::PLEASE_WAIT);
    EXPECT_FLOAT_EQ(hud.tTip()->alpha(), 0.5f);

    game.settle(3);
    EXPECT_TRUE(SiegeScreenStage::shown(hud.bSave()));
    EXPECT_EQ(hud.tTip()->text(), "");

    game.context().setWorldDamaged();
    ui->wait(0.5);
    EXPECT_FALSE(SiegeScreenStage::shown(hud.bSave()));
    ASSERT_TRUE(SiegeScreenStage::shown(hud.bRestart()));
    // Restart takes the very spot of save, so the two must not show at once.
    EXPECT_EQ(hud.bRestart()->content().x(), hud.bSave()->content().x());
    EXPECT_EQ(hud.bRestart()->content().y(), hud.bSave()->content().y());
    EXPECT_EQ(hud.tTip()->text(), HudShooting::DAMAGED);
    EXPECT_EQ(hud.tTip()->color(), HudShooting::WARNING_COLOR);
    game.settle(3);
    EXPECT_FALSE(SiegeScreenStage::shown(hud.bSave())) << "damage lasts until the level is reloaded";

    hud.bRestart()->release();
    game.settle(3);
    EXPECT_FALSE(game.shooting().worldDamaged);
    EXPECT_TRUE(SiegeScreenStage::shown(hud.bSave()));
    EXPECT_FALSE(SiegeScreenStage::shown(hud.bRestart()));
}

TEST_F(HudShootingTest, BackLeavesTheCrashTestForTheEditor) {
    game.open(GameMode::REBUILDING);
    game.crashTest();
    int undone = 0;
    game.hud().crashTestUndo = [&undone] { ++undone; };
    game.hud().bBack()->release();
    ui->wait(0.6);
    EXPECT_EQ(undone, 1);
    EXPECT_TRUE(game.context().buildMode());
    EXPECT_FALSE(game.context().paused());
}

TEST_F(HudShootingTest, ASaveIsRefusedWithoutOneToFiveTargets) {
    // Zero and six lie just outside the allowed one to five. The next test saves a level with
    // five, the upper edge from the inside.
    const std::pair<int, const char*> cases[] = {{0, HudShooting::TOO_FEW_TARGETS},
                                                 {6, HudShooting::TOO_MANY_TARGETS}};
    for (const auto& [targets, message] : cases) {
        SiegeScreenStage g(*ui);
        g.between.buildingAgenda = {BuildingAgenda::Kind::NONE, "003", 3};
        g.open(GameMode::REBUILDING, smallSiegeLevel(1, targets));
        g.crashTest();
        g.hud().onButtonSave();
        ui->wait(0.5);
        EXPECT_TRUE(ui->shows(message)) << targets;
        EXPECT_FALSE(Files::exists(Files::Root::storage, "rebuilds/003"));
        // The way back to the editor starts when the refusal is closed, so the mode is checked
        // only after that.
        g.screen->currentPopup()->removeFromParent(true);
        ui->wait(0.6);
        EXPECT_TRUE(g.context().buildMode()) << "back to the editor";
    }
}

TEST_F(HudShootingTest, ASavedLevelIsWrittenUnderItsNameBeforeItsPreviewAndTheGameLeaves) {
    game.between.buildingAgenda = {BuildingAgenda::Kind::NONE, "007", 7};
    game.open(GameMode::REBUILDING, smallSiegeLevel(1, 5));
    game.crashTest();
    std::vector<std::string> steps;
    // The callback looks at the storage at the moment it is called, which turns the order of the
    // two steps into text: a preview taken too early would read "before the file".
    game.hud().saveWorldScreenshot = [&steps](const std::string& name, double scale) {
        steps.push_back(
            std::string("preview ") + name +
            (Files::exists(Files::Root::storage, "rebuilds/007") ? " after the file" : " before the file"));
        EXPECT_DOUBLE_EQ(scale, 0.5);
    };
    game.hud().onButtonSave();
    // Short enough to catch the saving notice while it is up; the longer wait below lets the save
    // finish.
    ui->wait(0.05);
    EXPECT_TRUE(ui->shows(HudShooting::SAVING));
    ui->wait(1);
    ASSERT_EQ(steps, std::vector<std::string>{"preview 007 after the file"});
    const auto saved = MapData::fromFile(true, "rebuilds/007");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->targets.size(), 5u);
    EXPECT_EQ(saved->blocks.size(), 3u);
    // A finished save empties the agenda's file name; a failed one keeps it, as the next test
    // checks.
    EXPECT_EQ(game.between.buildingAgenda.filename, "");
    EXPECT_TRUE(game.screen->leaving());
}

TEST_F(HudShootingTest, AFailedWriteKeepsTheCrashTestAndSaysSo) {
    // A file where the folder should be: nothing can be written into it.
    ASSERT_TRUE(Files::save("rebuilds", std::string("in the way")).ok());
    game.between.buildingAgenda = {BuildingAgenda::Kind::NONE, "007", 7};
    game.open(GameMode::REBUILDING);
    game.crashTest();
    bool previewed = false;
    game.hud().saveWorldScreenshot = [&previewed](const std::string&, double) { previewed = true; };
    // The failed write is reported as an error that names this path, so the report is announced
    // before the save is tried.
    ui->expectError("rebuilds/007");
    game.hud().onButtonSave();
    ui->wait(1);
    EXPECT_TRUE(ui->shows(std::string(ErrorTexts::message(ErrorTexts::GENERAL))));
    EXPECT_FALSE(ui->shows(HudShooting::SAVING));
    EXPECT_FALSE(previewed);
    EXPECT_FALSE(game.screen->leaving());
    EXPECT_EQ(game.between.buildingAgenda.filename, "007");
    dismissPopup();
    ui->wait(1);
    // Closing the error returns to the crash test, not to the editor: the game runs, the HUD is
    // enabled again and the target is still there.
    EXPECT_FALSE(game.context().buildMode());
    EXPECT_FALSE(game.context().paused());
    EXPECT_TRUE(game.hud().enabled());
    EXPECT_EQ(game.context().world()->targetsCount, 1);
}

// A shop in which only the weapon dialog answers. It notes the weapon asked for and keeps the
// close callback, so the test decides when the dialog ends and what was bought before then.
class FakeShop : public ShopOpener {
public:
    std::shared_ptr<DisplayObject> farmingIntro(AppContext&, std::function<void()>,
                                                std::function<void()>) override {
        return nullptr;
    }
    std::shared_ptr<DisplayObject> bananaPacks(AppContext&, std::function<void()>) override {
        return nullptr;
    }
    std::shared_ptr<BaseScr> shop(AppContext&) override { return nullptr; }
    std::shared_ptr<DisplayObject> weaponBuy(AppContext&, const ProjectileVO& weapon, AdvancedAssetsManager&,
                                             std::function<void()> onClose) override {
        asked = weapon.id;
        close = std::move(onClose);
        return std::make_shared<Sprite>();
    }
    int asked = -1;
    std::function<void()> close;
};

TEST_F(HudShootingTest, AWeaponWithoutSupplyLeadsToItsBuyDialog) {
    game.open(GameMode::SINGLEPLAYER);
    ProjectilesMenu& menu = game.menu();
    ASSERT_EQ(game.user->getProjectileSupplyCount(13), 0);
    const int before = static_cast<int>(menu.selected()->vo.ID);

    // Without a shop nothing opens and the game goes on.
    menu.selectItemWithID(13);
    ui->wait(0.5);
    EXPECT_TRUE(ui->shows("Would you like to buy some Acid weapons from the shop?"));
    game.screen->currentPopup()->removeFromParent(true);
    ui->wait(0.5);
    EXPECT_FALSE(game.context().paused());
    EXPECT_EQ(static_cast<int>(menu.selected()->vo.ID), before);

    FakeShop shop;
    // The shop is installed by a plain pointer to this local object, so it is taken out again
    // before the test ends.
    ShopOpener::install(&shop);
    menu.expand();
    ui->wait(1);
    menu.selectItemWithID(13);
    ui->wait(0.5);
    // The popup's OK runs its callback once it has gone.
    DisplayObject* ok = findText(&ui->stage(), "OK");
    ASSERT_NE(ok, nullptr);
    ui->tap(*ok);
    ui->wait(1);
    EXPECT_EQ(shop.asked, 13);
    EXPECT_TRUE(game.context().paused());
    // The purchase is booked before the dialog closes, so that the follow-up finds 3 in stock. The
    // weapon is then selected, the menu closes and the game goes on.
    game.user->offsetProjectileSupplyCount(13, 3);
    shop.close();
    ui->wait(1);
    ShopOpener::install(nullptr);
    EXPECT_FALSE(game.context().paused());
    EXPECT_EQ(menu.selected()->vo.ID, 13u);
    EXPECT_FALSE(menu.isOpen());
    EXPECT_EQ(game.shooting().logic->selectedWeapon, 13);
}

TEST_F(HudShootingTest, RunningOutOfAWeaponFallsBackToTheStraw) {
    // Leaves exactly one, whatever the player started with: from 4 the offset is 1 - 4 = -3. The
    // shot below then uses up the last.
    game.user->offsetProjectileSupplyCount(2, 1 - game.user->getProjectileSupplyCount(2));
    game.open(GameMode::CHALLENGE);
    ProjectilesMenu& menu = game.menu();
    menu.selectItemWithID(2);
    EXPECT_EQ(game.shooting().logic->selectedWeapon, 2);
    game.fire();
    EXPECT_EQ(game.user->getProjectileSupplyCount(2), 0);
    EXPECT_EQ(menu.selected()->vo.ID, 1u);
    EXPECT_EQ(game.shooting().logic->selectedWeapon, 1);
    ui->wait(0.5);
    // Cells count from 0 and weapon IDs from 1, so index 1 is the cell of weapon 2.
    EXPECT_TRUE(menu.items()[1]->crossShown());
    EXPECT_FALSE(menu.items()[1]->active());
}

// On the lower stage a steep shot leaves the screen at the top.
class HudShootingLowStageTest : public GpuTest {
protected:
    // The streamed text is built only when the check fails, so front() is not called on an empty
    // list.
    void TearDown() override { EXPECT_TRUE(ui->errors.empty()) << ui->errors.front(); }
    // Declared before the game that refers to it: members are built in this order and destroyed in
    // reverse, so the stage outlives the game.
    std::unique_ptr<UiStage> ui = std::make_unique<UiStage>(1280, 720);
    SiegeScreenStage game{*ui};
};

TEST_F(HudShootingLowStageTest, ThePointerFollowsAProjectileAboveTheScreen) {
    game.open(GameMode::TEST);
    DisplayObject& pointer = *game.hud().pointer();
    EXPECT_FALSE(pointer.visible());
    game.fire(M_PI * 0.45, 1);
    bool seen = false;
    // The bound ends the loop even if the projectile never comes down. It stops earlier once the
    // projectile is gone or has been seen back below the edge.
    for (int i = 0; i < 600; ++i) {
        ui->frame(UiStage::FRAME);
        const Projectile* p = game.context().flyingProjectile();
        if (!p) break;
        // The y axis points down, so a projectile at or above the top edge has y at or below 0.
        // The pointer must then share its x and stay at y 0.
        const Point at = p->graphics->localToGlobal({0, 0});
        if (at.y <= 0) {
            seen = true;
            EXPECT_TRUE(pointer.visible());
            EXPECT_FLOAT_EQ(pointer.x(), at.x);
            EXPECT_EQ(pointer.y(), 0);
        } else if (seen) {
            EXPECT_FALSE(pointer.visible()) << "below the top edge again";
            break;
        }
    }
    // Without this, a shot that never left the screen would pass with the pointer's position
    // unchecked.
    EXPECT_TRUE(seen);
}

TEST_F(HudShootingTest, TheVignetteFramesSlowMotion) {
    game.open(GameMode::TEST);
    DisplayObject& vignette = game.hud().sloMoVignette();
    EXPECT_EQ(vignette.alpha(), 0);
    game.fire();
    game.context().world()->sloMo.enable();
    ui->wait(0.4);
    EXPECT_FLOAT_EQ(vignette.alpha(), 1);
    // With no target space given the bounds are in stage coordinates, so they compare directly
    // with the stage size, give or take one unit.
    const Rect covered = vignette.getBounds(nullptr);
    EXPECT_NEAR(covered.width, ui->stage().stageWidth(), 1);
    EXPECT_NEAR(covered.height, ui->stage().stageHeight(), 1);
    game.context().world()->sloMo.disable();
    ui->wait(0.4);
    EXPECT_EQ(vignette.alpha(), 0);
}

}  // namespace
