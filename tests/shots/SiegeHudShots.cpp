// Pictures of the shooting HUD at both stage sizes: each game mode's buttons and score line, the
// weapons menu open, the question for a weapon without supply, the crash test's save hints, the
// pointer to a projectile above the screen, the slow-motion vignette and the saving overlay.
// TARVOLIN_HUD_STRIP names a file for a strip of frames of the HUD animating out and in.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "shots/Shots.h"
#include "siege/SiegeScreenStage.h"
#include "siege/graphics/GraphicalWorld.h"
#include "siege/world/projectiles/Projectile.h"
#include "siege/world/projectiles/ProjectileFactory.h"

namespace {

// Each stage size gets its own stage and siege screen, but both open the same `map`, which is held
// by value for the length of the call.
void shootHud(const std::string& name, GameMode mode,
              const std::function<void(UiStage&, SiegeScreenStage&)>& pose, MapData map = smallSiegeLevel()) {
    atEverySize([&](ShotSize size) {
        UiStage ui(size.width, size.height);
        {
            // The inner braces end the siege screen's life while `ui` still exists, and the short
            // wait after them lets the stage run on without it.
            SiegeScreenStage game(ui);
            // The supplies are added before the screen opens, so it starts with 3 of projectile 2
            // and 12 of projectile 5. Other projectiles get nothing here, which the weapon
            // question relies on.
            game.user->offsetProjectileSupplyCount(2, 3);
            game.user->offsetProjectileSupplyCount(5, 12);
            game.open(mode, map);
            pose(ui, game);
            ui.savePicture(shotFile(name, size));
            EXPECT_TRUE(ui.errors.empty()) << name << ": " << (ui.errors.empty() ? "" : ui.errors.front());
        }
        ui.wait(0.1);
    });
}

}  // namespace

TEST(Shots, SiegeHudCampaign) {
    shootHud("siege-hud-campaign", GameMode::SINGLEPLAYER, [](UiStage&, SiegeScreenStage&) {});
}

TEST(Shots, SiegeHudCampaignAfterShot) {
    shootHud("siege-hud-campaign-shot", GameMode::SINGLEPLAYER, [](UiStage&, SiegeScreenStage& g) {
        g.fire();
        g.settle();
    });
}

TEST(Shots, SiegeHudMenuOpen) {
    shootHud("siege-hud-menu-open", GameMode::SINGLEPLAYER, [](UiStage& ui, SiegeScreenStage& g) {
        g.menu().expand();
        ui.wait(1);
    });
}

TEST(Shots, SiegeHudWeaponQuestion) {
    shootHud("siege-hud-weapon-question", GameMode::SINGLEPLAYER, [](UiStage& ui, SiegeScreenStage& g) {
        g.menu().expand();
        ui.wait(1);
        // Projectile 13 is not among those supplied in shootHud, so choosing it brings up the
        // question instead of selecting it. The menu must have finished opening first.
        g.menu().selectItemWithID(13);
        ui.wait(1);
    });
}

TEST(Shots, SiegeHudChallenge) {
    shootHud("siege-hud-challenge", GameMode::CHALLENGE, [](UiStage&, SiegeScreenStage& g) {
        g.fire();
        g.settle(3);
    });
}

TEST(Shots, SiegeHudTest) {
    shootHud("siege-hud-test", GameMode::TEST, [](UiStage&, SiegeScreenStage& g) {
        g.fire();
        g.settle(3);
    });
}

TEST(Shots, SiegeHudCrashTest) {
    shootHud("siege-hud-crash-test", GameMode::REBUILDING, [](UiStage&, SiegeScreenStage& g) {
        g.crashTest();
        g.settle(3);
    });
}

TEST(Shots, SiegeHudCrashTestDamaged) {
    shootHud("siege-hud-crash-test-damaged", GameMode::REBUILDING, [](UiStage& ui, SiegeScreenStage& g) {
        g.crashTest();
        g.fire();
        // A fixed wait is used here, where the other tests settle, so the picture comes two
        // seconds after the shot.
        ui.wait(2);
    });
}

TEST(Shots, SiegeHudSaving) {
    shootHud("siege-hud-saving", GameMode::REBUILDING, [](UiStage& ui, SiegeScreenStage& g) {
        g.crashTest();
        g.settle(3);
        // The picture shows the overlay before anything is written.
        g.between.buildingAgenda.levelNum = 1;
        // The wait that follows is kept to a tenth of a second, because the overlay is to be
        // caught while the saving is still pending.
        g.hud().onButtonSave();
        ui.wait(0.1);
    });
}

TEST(Shots, SiegeHudPointerAndVignette) {
    shootHud("siege-hud-pointer", GameMode::TEST, [](UiStage& ui, SiegeScreenStage& g) {
        // 0.45 of pi is 81 degrees, almost straight up, which carries the projectile past the top
        // of the screen. The loop then ends on the first frame the pointer shows, or after 240
        // frames.
        g.fire(M_PI * 0.45, 1);
        for (int i = 0; i < 240 && !g.hud().pointer()->visible(); ++i) ui.wait(UiStage::FRAME);
        ui.wait(0.8);
        // Slow motion is switched on only once the pointer has had 0.8 seconds to appear, so that
        // both are in one picture.
        g.context().world()->sloMo.enable();
        ui.wait(0.4);
    });
}

// The level restarted at a super bomb's blast: no white curtain, no frozen effect, the band at rest.
TEST(Shots, SiegeHudRestartedAtABlast) {
    shootHud("siege-hud-restarted", GameMode::SINGLEPLAYER, [](UiStage& ui, SiegeScreenStage& g) {
        // One super bomb has to be in supply before it can be selected and fired.
        g.user->offsetProjectileSupplyCount(ProjectileFactory::SUPER_BOMB, 1);
        g.logic().selectProjectile(ProjectileFactory::SUPER_BOMB);
        g.fire(M_PI * 0.15, 0.3);
        Sprite& fx = g.world().graphics().layer(GraphicalWorld::LAYER_FX_FRONT_PARTICLES);
        // The blast is recognised by a Quad among the children of the front particle layer, so the
        // check depends on the effect being drawn with one.
        auto blast = [&fx] {
            for (int i = 0; i < fx.numChildren(); ++i)
                if (dynamic_cast<Quad*>(fx.getChildAt(i))) return true;
            return false;
        };
        for (int i = 0; i < 8 * 60 && !blast(); ++i) ui.wait(UiStage::FRAME);
        // Without this check, a bomb that never went off within the 480 frames would still give a
        // clean picture, and the restart would have been tried with no blast to clear.
        EXPECT_TRUE(blast());
        g.screen->restartInitLevel();
        ui.wait(1.2);
    });
}

// Frames of the HUD going out and coming back, side by side in rows of six.
TEST(Shots, SiegeHudAnimationStrip) {
    const char* out = std::getenv("TARVOLIN_HUD_STRIP");
    if (!out) GTEST_SKIP() << "TARVOLIN_HUD_STRIP names the strip's file";
    // shootHud still saves its own picture at the end, under this name; the strip is written
    // separately from inside the pose.
    shootHud("siege-hud-strip-last", GameMode::SINGLEPLAYER, [&](UiStage& ui, SiegeScreenStage& g) {
        g.fire();
        g.settle();
        const int sw = static_cast<int>(ui.stage().stageWidth()),
                  sh = static_cast<int>(ui.stage().stageHeight());
        // Frames are kept at a quarter of the stage's size. At 1280x720 each is 320x180, and 24
        // frames in six columns need (24 + 5) / 6 = 4 rows, so the strip is 1920x720. The division
        // comes before the multiplication by h, which rounds up to whole rows.
        const int cols = 6, w = sw / 4, h = sh / 4, frames = 24;
        Bitmap strip(cols * w, (frames + cols - 1) / cols * h);
        // Draws the stage into a texture of full size and copies every fourth pixel of every
        // fourth row, four bytes each, into the frame's cell. Index 8 goes to column 2 of row 1,
        // which at 1280x720 starts at x 640, y 180.
        auto grab = [&](int index) {
            RenderTexture rt(ui.stage().stageWidth(), ui.stage().stageHeight());
            rt.clear(ui.stage().color(), 1);
            rt.draw(ui.stage(), ui.stage().transformationMatrix());
            const Bitmap full = rt.readPixels();
            const int ox = index % cols * w, oy = index / cols * h;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) std::memcpy(strip.at(ox + x, oy + y), full.at(x * 4, y * 4), 4);
        };
        g.hud().animateOut();
        // Each frame is grabbed before the wait, so the first shows the HUD before it has moved.
        // Twelve frames at 0.033 seconds cover about 0.4 seconds of leaving; the twelve after
        // animateIn, at 0.05, cover 0.6 seconds of returning.
        for (int i = 0; i < frames / 2; ++i) {
            grab(i);
            ui.wait(0.033);
        }
        g.hud().animateIn();
        for (int i = frames / 2; i < frames; ++i) {
            grab(i);
            ui.wait(0.05);
        }
        const auto png = strip.encodePng();
        // Both stage sizes are 1280 wide, so the height alone keeps their two strips apart.
        const std::string file = std::string(out) + "-" + std::to_string(sh) + ".png";
        if (FILE* f = std::fopen(file.c_str(), "wb")) {
            std::fwrite(png.data(), 1, png.size(), f);
            std::fclose(f);
        }
    });
}
