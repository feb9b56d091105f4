// Whatever lies over the game dims the whole of it: the monkey, its slingshot and the blocks
// darken under the pause menu, the how-to-play overlay and a popup exactly as the sky above them
// does, so none of them is drawn above the dim.

#include "global/AppContext.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Stage.h"
#include "platform/host/Bitmap.h"
#include "siege/SiegeScreenStage.h"
#include "siege/hud/pause/ShootingHelp.h"
#include "siege/hud/pause/SiegePauseMenu.h"
#include "siege/slingshot/Slingshot.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/SiegeWorld.h"
#include "support/Game.h"
#include "ui/screen/ScreenController.h"

namespace {

constexpr float MONKEY = 110;

Bitmap picture(Stage& st) {
    RenderTexture rt(st.stageWidth(), st.stageHeight());
    rt.clear(st.color(), 1);
    rt.draw(st, st.transformationMatrix());
    return rt.readPixels();
}

// The summed colour of a rectangle of the picture, clipped to it.
double brightness(const Bitmap& b, const Rect& r) {
    double sum = 0;
    const int x0 = std::max(0, static_cast<int>(r.x)), y0 = std::max(0, static_cast<int>(r.y));
    const int x1 = std::min(b.width, static_cast<int>(r.right()));
    const int y1 = std::min(b.height, static_cast<int>(r.bottom()));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = b.at(x, y);
            sum += p[0] + p[1] + p[2];
        }
    return sum;
}

// The seated monkey and the tower's rightmost block keep as much of their light as the strip of
// sky straight above each: an overlay whose dim grows across the stage dims both alike.
void expectEvenDim(SiegeContext& c, const Bitmap& dimmed, const Bitmap& clear, const char* what) {
    const SiegeObject* block = nullptr;
    for (const auto& o : c.world()->objects())
        if (!o->isTreasure() && !o->asProjectile() && o->graphics && (!block || o->x() > block->x()))
            block = o.get();
    ASSERT_NE(block, nullptr);
    // The slingshot's lower left corner, where the monkey sits, clear of any panel in the middle.
    const Rect slingshot = c.slingshot()->graphics->getBounds(nullptr);
    const Rect monkey{slingshot.x, slingshot.bottom() - MONKEY, MONKEY, MONKEY};
    for (const Rect part : {monkey, block->graphics->getBounds(nullptr)}) {
        const Rect sky{part.x, 0, part.width, 30};
        const double skyKept = brightness(dimmed, sky) / brightness(clear, sky);
        EXPECT_NEAR(brightness(dimmed, part) / brightness(clear, part), skyKept, 0.03) << what;
    }
}

void expectDimsEvenly(Stage& stage, SiegeContext& c, DisplayObject& overlay, const char* what) {
    const Bitmap dimmed = picture(stage);
    overlay.setVisible(false);
    const Bitmap clear = picture(stage);
    overlay.setVisible(true);
    expectEvenDim(c, dimmed, clear, what);
    EXPECT_LT(brightness(dimmed, {0, 0, 1280, 30}), brightness(clear, {0, 0, 1280, 30})) << what << " dims";
}

class SiegeOverlayDimTest : public UiTest {
protected:
    SiegeScreenStage game{*ui};
};

TEST_F(SiegeOverlayDimTest, ThePauseMenuDimsTheWorldsObjectsAsTheSky) {
    game.open(GameMode::PUBLIC);
    ui->back();
    ui->wait(1.5);
    ASSERT_FALSE(game.screen->pauseMenu()->hidden);
    expectDimsEvenly(ui->stage(), game.context(), *game.screen->pauseMenu(), "the pause menu");
}

SiegeScr* activeSiege() { return dynamic_cast<SiegeScr*>(AppContext::singleton().scrCtrl->activeScreen()); }

// In the whole application, where popups lie on the stage over the screens.
TEST(SiegeOverlayDim, TheHowToPlayOverlayAndAPopupDimTheWorldsObjectsAsTheSky) {
    Game game;
    game.waitFor("play").wait(1).tap("play");
    game.waitFor("level1").wait(1.5).tap("level1");
    for (int i = 0; i < 600 && !(activeSiege() && activeSiege()->gameStarted()); ++i) game.frames(1);
    game.wait(1.8);
    while (game.find("(tap to continue)")) game.tap("(tap to continue)").wait(0.6);
    game.wait(1.5);
    SiegeScr& siege = *activeSiege();
    Stage& stage = game.app().engine().stage();
    ASSERT_NE(siege.howToPlay(), nullptr);
    expectDimsEvenly(stage, *siege.context(), *siege.howToPlay(), "the how-to-play overlay");

    game.pressBack().wait(1);
    ASSERT_EQ(siege.howToPlay(), nullptr);
    const Bitmap clear = picture(stage);
    game.pressBack().wait(1.5);
    ASSERT_TRUE(game.find("Really give up?"));
    expectEvenDim(*siege.context(), picture(stage), clear, "the popup");
}

}  // namespace
