// A campaign level played by touches on the real screen: it loads, the slingshot fires what it is
// pulled with, and five shots that leave the bananas standing end the game without stars.

#include <cmath>

#include "SiegeScrFixture.h"
#include "data/model/CampaignMapMeta.h"
#include "data/user/UserDataController.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/host/SecretStore.h"
#include "platform/host/TempDir.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/SiegeTestSupport.h"
#include "siege/game/ShootingContext.h"
#include "siege/game/ShootingLogic.h"
#include "siege/graphics/GraphicalWorld.h"
#include "siege/hud/Hud.h"
#include "siege/hud/TempButton.h"
#include "siege/hud/shooting/HudShooting.h"
#include "siege/input/SiegeInputHandler.h"
#include "siege/physics/adapter/PhysicalObject.h"
#include "siege/slingshot/Slingshot.h"
#include "siege/slingshot/SlingshotStrings.h"
#include "siege/world/LevelMapData.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/camera/SiegeCamera.h"
#include "siege/world/projectiles/Projectile.h"
#include "siege/world/projectiles/ProjectileFactory.h"
#include "ui/UiStage.h"
#include "ui/screen/InterscreenData.h"

namespace {

using SiegeScrTest = SiegeScrFixture;

TEST_F(SiegeScrTest, ALevelLoadsWithItsBlocksTargetsAndSlingshot) {
    SiegeScr& s = open(GameMode::SINGLEPLAYER);
    ASSERT_TRUE(s.gameStarted());
    SiegeContext& c = *s.context();
    EXPECT_FALSE(c.buildMode());
    EXPECT_EQ(c.world()->objectsCount,
              static_cast<int>(s.initMapData.blocks.size() + s.initMapData.targets.size()));
    EXPECT_EQ(c.shooting()->scoreMax, static_cast<int>(s.initMapData.targets.size()));
    ASSERT_NE(c.slingshot(), nullptr);
    EXPECT_TRUE(c.campaignMapMeta.has_value());
    // Both aim arrows grow out of the band's centre, midway between the fork's posts.
    const Slingshot& sl = *c.slingshot();
    for (const Image* arrow : {sl.arrow, sl.arrowOld}) {
        EXPECT_FLOAT_EQ(arrow->x(), 114.5f);
        EXPECT_FLOAT_EQ(arrow->y(), 42.5f);
    }
}

TEST_F(SiegeScrTest, APullAndReleaseFiresTheStrawAndCountsTheShot) {
    open(GameMode::SINGLEPLAYER);
    ui->wait(1.2);
    shoot(-150, 40);
    ShootingContext& sh = *screen->context()->shooting();
    EXPECT_EQ(sh.gameResult.shotsCount, 1u);
    ASSERT_EQ(sh.gameResult.shotsList.size(), 1u);
    EXPECT_EQ(sh.gameResult.shotsList[0], 1u);
    ASSERT_NE(sh.flyingProjectile, nullptr);
    ui->wait(0.5);
    EXPECT_GT(sh.flyingProjectile->x(), 300);
    EXPECT_GT(sh.gameResult.time, 0);
}

// A weapon without supply cannot be pulled: nothing is loaded or fired, and the game goes on
// without a question, since the menu still offers the straw.
TEST_F(SiegeScrTest, APullWithASpentWeaponLoadsNothingAndAsksNothing) {
    open(GameMode::SINGLEPLAYER);
    user->offsetProjectileSupplyCount(2, -user->getProjectileSupplyCount(2));
    game.logic().selectProjectile(2);
    shoot(-150, 40);
    ui->wait(0.5);
    EXPECT_EQ(screen->currentPopup(), nullptr);
    EXPECT_EQ(game.shooting().gameResult.shotsCount, 0u);
    EXPECT_FALSE(screen->context()->slingshot()->loaded());
}

// A pull placed by pullFor launches at the angle and power it was asked for, and exactly as
// launchFor says; one beyond the band's reach (straight up, along the fork's handle) is cut to
// the reach.
TEST_F(SiegeScrTest, APullForAnAngleAndPowerLaunchesThem) {
    open(GameMode::SINGLEPLAYER);
    SlingshotStrings& band = *screen->context()->slingshot()->strings;
    const double degree = M_PI / 180, shaftUp = M_PI - SlingshotStrings::SHAFT_ANGLE;
    const double shaftReach = SlingshotStrings::MAX_STRETCH_AT_SHAFT / SlingshotStrings::MAX_STRETCH;
    struct Case {
        const char* what;
        double angle, power, wantPower;
    };
    const Case cases[] = {
        {"a lob to the right", 41.4 * degree, 0.595, 0.595},
        {"flat and full", 0, 1, 1},
        {"a little down", -10 * degree, 0.3, 0.3},
        {"up the handle", shaftUp, 1, shaftReach},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Point pull = SlingshotStrings::pullFor(k.angle, k.power);
        band.setPocketPosition(pull);
        EXPECT_NEAR(std::remainder(band.getStretchAngle() - k.angle, 2 * M_PI), 0, 1e-5);
        EXPECT_NEAR(band.getStretchPower(), k.wantPower, 1e-5);
        // The proofs without a window launch exactly what the band launches for that pull.
        const SlingshotStrings::Launch launch = SlingshotStrings::launchFor(pull);
        EXPECT_EQ(launch.angle, band.getStretchAngle());
        EXPECT_EQ(launch.power, band.getStretchPower());
    }
}

// The HUD's image buttons: a touch presses the button it began on, wherever it ends, and nothing
// is pressed while the game is paused or when the button or its HUD is disabled.
TEST_F(SiegeScrTest, AHudButtonIsPressedByTheTouchThatBeganOnIt) {
    open(GameMode::SINGLEPLAYER);
    SiegeContext& c = *screen->context();
    HudShooting& hud = *c.hud()->shooting();
    ASSERT_TRUE(hud.visible());
    auto quad = std::make_shared<Quad>(100, 100, 0xffffff);
    quad->setName("testButton");
    hud.addChild(quad);
    int pressed = 0;
    TempButton button(
        quad, [&] { ++pressed; }, 600, 400);
    c.input()->registerButton(button);

    struct Case {
        const char* what;
        Point from, to;
        bool paused, buttonEnabled, hudEnabled;
        int presses;
    };
    const Case cases[] = {
        {"begins on, ends on", {650, 450}, {650, 450}, false, true, true, 1},
        {"begins on, ends beside", {650, 450}, {900, 300}, false, true, true, 1},
        {"begins beside, ends on", {900, 300}, {650, 450}, false, true, true, 0},
        {"paused", {650, 450}, {650, 450}, true, true, true, 0},
        {"button disabled", {650, 450}, {650, 450}, false, false, true, 0},
        {"HUD disabled", {650, 450}, {650, 450}, false, true, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        pressed = 0;
        c.setPaused(k.paused);
        button.setEnabled(k.buttonEnabled);
        hud.setEnabled(k.hudEnabled);
        ui->down(k.from.x, k.from.y);
        ui->move(k.to.x, k.to.y);
        ui->up(k.to.x, k.to.y);
        EXPECT_EQ(pressed, k.presses);
        EXPECT_FLOAT_EQ(quad->alpha(), k.buttonEnabled ? 1.0f : TempButton::DISABLED_ALPHA);
    }
    c.setPaused(false);
    button.setEnabled(true);
    hud.setEnabled(true);

    TempButton silent(quad);
    c.input()->unregisterButton(button);
    c.input()->registerButton(silent);
    ui->expectError("Undefined callback for BUTTON testButton");
    ui->down(650, 450);
    ui->up(650, 450);
    EXPECT_EQ(pressed, 0);
    c.input()->unregisterButton(silent);
}

// Only the HUD of the current kind of play shows; outside the editor's mode there is no building
// HUD and the shooting HUD is always the current one.
TEST_F(SiegeScrTest, TheHudShowsTheModeHudOfTheKindOfPlay) {
    open(GameMode::SINGLEPLAYER);
    Hud& hud = *screen->context()->hud();
    EXPECT_EQ(hud.building(), nullptr);
    EXPECT_EQ(hud.current(), hud.shooting());
}

// The ground line sits at 88 % of the stage height, so a new stage size moves the world with it
// at once, the view's height and zoom kept.
TEST_F(SiegeScrTest, ANewStageSizeKeepsTheGroundLineAtItsShareOfTheHeight) {
    open(GameMode::SINGLEPLAYER);
    SiegeCamera& camera = *game.context().camera();
    camera.setZoom(1.5);
    camera.setY(-100);
    ui->stage().setStageSize(1280, 720);
    EXPECT_EQ(game.world().graphics().y(), static_cast<int>(720 * 0.88) + 150);
    EXPECT_EQ(camera.y(), -100);
    EXPECT_DOUBLE_EQ(camera.zoom(), 1.5);
}

// A level shows in place as soon as it is built, even while the game stands paused under a tip
// and the world has not yet run a frame.
TEST_F(SiegeScrTest, ALevelLoadedWhilePausedShowsEveryObjectInPlace) {
    open(GameMode::SINGLEPLAYER);
    SiegeContext& c = *screen->context();
    c.setPaused(true);
    c.world()->loadLevel(LevelMapData::toLevelLists(fixtureLevel()));
    ASSERT_EQ(c.world()->objects().size(), 4u);
    for (const auto& o : c.world()->objects()) {
        ASSERT_TRUE(o->graphics);
        EXPECT_NEAR(o->graphics->x() - o->graphics->offsetX, o->physics->x(), 0.01);
        EXPECT_NEAR(o->graphics->y() - o->graphics->offsetY, -o->physics->y(), 0.01);
        EXPECT_NEAR(o->graphics->rotation(), -o->physics->rotation(), 1e-4);
    }
}

// The campaign's proofs are played without a window; a shot on the screen must end exactly as
// the same shot ends there. A boulder that rolls off its pillar shows the two ways this went
// wrong: the screen laid the level out in build mode and forgot what rests on what (so the
// rolling boulder was taken for one in the air and stopped), and its frames came in single
// precision, which changed the physics' steps.
TEST_F(SiegeScrTest, AShotOnTheScreenEndsAsTheSameShotEndsWithoutAWindow) {
    MapData map = fixtureLevel();
    map.blocks = {{820, 24, 0, 9, 10}, {820, 72, 0, 9, 10}, {820, 120, 0, 9, 10}, {820, 168, 0, 9, 5}};
    map.targets = {{890, 20, 0, std::nullopt, std::nullopt}};
    map.updateStats();
    const double angle = 3.8 * M_PI / 180, power = 0.994;

    siegetest::Game headless;
    headless.load(LevelMapData::toLevelLists(map));
    ASSERT_GT(headless.untilRest(), 0);
    headless.context->shoot(ProjectileFactory::STRAW, angle, power);
    ASSERT_GT(headless.untilRest(), 0);

    game.open(GameMode::SINGLEPLAYER, map);
    SiegeContext& c = *screen->context();
    ui->wait(2);
    ASSERT_TRUE(c.world()->allAsleep());
    c.shooting()->logic->shootProjectile(angle, power);
    for (int i = 0; i < 600 && (i < 2 || !c.world()->allAsleep()); ++i) ui->wait(1.0 / 60);

    const auto& mine = c.world()->objects();
    const auto& theirs = headless.world().objects();
    ASSERT_EQ(mine.size(), theirs.size());
    EXPECT_EQ(c.world()->targetsCount, 0) << "the boulder rolls off onto the bananas";
    for (std::size_t i = 0; i < mine.size(); ++i) {
        EXPECT_NEAR(mine[i]->x(), theirs[i]->x(), 1e-6) << mine[i]->toString();
        EXPECT_NEAR(mine[i]->y(), theirs[i]->y(), 1e-6) << mine[i]->toString();
    }
}

// Leaving takes the exit button away at once and darkens the screen evenly over half a second
// before the next screen is named.
TEST_F(SiegeScrTest, LeavingHidesTheExitButtonAndFadesToBlackEvenly) {
    open(GameMode::TEST);
    ui->wait(1.2);
    HudShooting& hud = *screen->context()->hud()->shooting();
    ASSERT_TRUE(hud.bExit()->content().visible());
    std::string named;
    screen->on("back", [&] { named = "back"; });
    hud.onButtonExit();  // no shot yet: no question
    ASSERT_TRUE(screen->leaving());
    EXPECT_FALSE(hud.bExit()->content().visible());
    auto* cover = dynamic_cast<Quad*>(screen->getChildAt(screen->numChildren() - 1));
    ASSERT_NE(cover, nullptr);
    ui->wait(0.25);
    EXPECT_NEAR(cover->alpha(), 0.5f, 0.05f);
    EXPECT_EQ(named, "");
    ui->wait(0.3);
    EXPECT_EQ(named, "back");
}

// The crash test's end comes a second of game time after the last banana; leaving for the editor
// meanwhile takes it along, so the editor is not asked whether to reset the level.
TEST_F(SiegeScrTest, BackToTheEditorDuringTheEndWaitAsksNothingThere) {
    open(GameMode::REBUILDING);
    game.crashTest();
    game.fire();
    ui->wait(0.3);
    game.shooting().score = game.shooting().scoreMax;
    game.logic().onAllTreasureScored();
    ui->wait(0.2);
    ASSERT_TRUE(SiegeScreenStage::shown(game.hud().bBack()));
    game.hud().bBack()->release();
    // The editor's clock runs at a twentieth of the speed.
    ui->wait(25);
    EXPECT_TRUE(screen->context()->buildMode());
    EXPECT_EQ(screen->currentPopup(), nullptr);
}

}  // namespace
