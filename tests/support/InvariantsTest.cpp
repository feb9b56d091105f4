// The invariants' own judgement where the game is sound but looks otherwise for a moment: a
// frame clip that rests on one frame for longer than the check looks, as the banana targets do
// between their blinks, or that runs on a slowed game clock, still advances; a curtain that
// fades to black before the screen changes is a fade, not a dimmer left up, nor one whose content
// comes at the end of a fade or a pause that shows nothing; the farm's help, whose pieces fade in
// one after another from 0.6 s on, is judged once they have come; a rewarded video, whose
// countdown changes once a second, is waited out before its reward is judged. A playing clip
// that nothing advances and a dimmer that stays are still found.

#include "support/Invariants.h"

#include <gtest/gtest.h>

#include "data/user/UserDataController.h"
#include "farming/screens/FarmingHelpView.h"
#include "farming/screens/FarmingIntro.h"
#include "farming/screens/FarmingScr.h"
#include "global/AppContext.h"
#include "journeys/ShopVisit.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/Game.h"
#include "ui/component/UIButtons.h"
#include "ui/screen/ScreenController.h"

namespace {

std::vector<Invariants::Breach> clipBreaches(Game& game) {
    std::vector<Invariants::Breach> found;
    for (auto& b : Invariants::check(game))
        if (b.invariant == 'c') found.push_back(b);
    return found;
}

TEST(InvariantsTest, AFrameClipThatRestsOnOneFrameStillAdvancesButOneThatNothingMovesDoesNot) {
    Game game;
    game.waitFor("play").wait(1);
    Stage& stage = game.app().engine().stage();
    Juggler& juggler = *AppContext::singleton().uiJuggler;

    struct Case {
        const char* what;
        double firstFrame;  // its own time, seconds; 0 for the frame rate's
        float fps;
        bool advanced;
        bool stuck;
    };
    for (const Case& c : {
             Case{"rests on its first frame for 8 s", 8, 15, true, false},
             Case{"shows a frame every 2 s, as a slowed clock does", 0, 0.5f, true, false},
             Case{"plays at its frame rate", 0, 15, true, false},
             Case{"plays and nothing advances it", 0, 15, false, true},
         }) {
        SCOPED_TRACE(c.what);
        auto clip = std::make_shared<MovieClip>(std::vector<std::shared_ptr<Texture>>(4, nullptr), c.fps);
        clip->setName("probeClip");
        clip->setFrameDuration(0, c.firstFrame);
        if (c.advanced) juggler.add(clip.get(), clip->guard());
        stage.addChild(clip);
        const auto found = clipBreaches(game);
        EXPECT_EQ(found.size(), c.stuck ? 1u : 0u) << (found.empty() ? "" : found.front().detail);
        clip->removeFromParent(true);
    }
}

TEST(InvariantsTest, ACurtainFadingToBlackIsWaitedForButADimmerLeftUpIsFound) {
    Game game;
    game.waitFor("play").wait(1);
    Stage& stage = game.app().engine().stage();
    Juggler& juggler = *AppContext::singleton().uiJuggler;
    const auto w = static_cast<float>(stage.stageWidth()), h = static_cast<float>(stage.stageHeight());
    const auto dimmerBreaches = [&] {
        std::vector<Invariants::Breach> found;
        for (auto& b : Invariants::settleAndCheck(game))
            if (b.invariant == 'a') found.push_back(b);
        return found;
    };

    // As the siege game leaves: half a second to black, and then the next screen takes over.
    auto curtain = std::make_shared<Quad>(w, h, 0x000000);
    curtain->setAlpha(0);
    curtain->setTouchable(false);
    Quad* raw = stage.addChild(curtain);
    juggler.tween(raw, 0.5).alpha(1).then([raw] { raw->removeFromParent(true); });
    const auto whileFading = dimmerBreaches();
    EXPECT_TRUE(whileFading.empty()) << whileFading.front().detail;

    // A dimmer whose content comes once a fade of what is already transparent has ended, as a
    // help page turns, or after a pause, as the farm's end view waits before its buttons: the
    // stage looks still for longer than the settling watches it.
    for (const bool byFade : {true, false}) {
        SCOPED_TRACE(byFade ? "after a fade" : "after a pause");
        auto page = std::make_shared<Sprite>();
        page->add<Quad>(w, h, 0x000000)->setAlpha(0.3f);
        auto* text = page->add<Quad>(200, 100, 0xFFFFFF);
        text->setAlpha(0);
        stage.addChild(page);
        if (byFade)
            juggler.tween(text, 0.8).alpha(0).then([text] { text->setAlpha(1); });
        else
            juggler.delayedCall(
                0.8, [text] { text->setAlpha(1); }, text->guard());
        const auto whileTurning = dimmerBreaches();
        EXPECT_TRUE(whileTurning.empty()) << whileTurning.front().detail;
        page->removeFromParent(true);
    }

    auto left = std::make_shared<Quad>(w, h, 0x000000);
    left->setTouchable(false);
    stage.addChild(left);
    EXPECT_EQ(dimmerBreaches().size(), 1u);
    left->removeFromParent(true);
}

TEST(InvariantsTest, TheFarmsHelpIsJudgedOnceItsPiecesHaveFadedIn) {
    using namespace ShopVisit;
    Game game;
    openMap(game, 1000, 0);
    touchCentre(game, *bar().farmBtn);
    game.wait(0.5);
    tapAway(game);
    game.waitFor("BANANA FARMING").wait(0.5);
    auto* intro = dynamic_cast<FarmingIntro*>(AppContext::singleton().stage->children().back().get());
    ASSERT_TRUE(intro);
    touchCentre(game, *intro->playButton());
    FarmingScr* farm = nullptr;
    for (int i = 0; i < 900 && !(farm && farm->helpView()); ++i) {
        game.frames(1);
        farm = dynamic_cast<FarmingScr*>(AppContext::singleton().scrCtrl->activeScreen());
    }
    ASSERT_TRUE(farm && farm->helpView());

    // Checked the moment the help is built, its pieces all still to come.
    for (const auto& b : Invariants::settleAndCheck(game)) ADD_FAILURE() << b;
    EXPECT_GT(farm->helpView()->button()->alpha(), 0.99f);
}

TEST(InvariantsTest, ARewardedVideoIsWaitedOutBeforeItsRewardIsJudged) {
    GameOptions options;
    options.services.videoAds = true;
    options.services.videoSeconds = 3;
    Game game(options);
    // A player known to the server; offline, each sync fails and says so.
    game.expectError("syncUserData");
    AppContext::singleton().userDataCtrl->setUserData({{"userId", 7}, {"userName", "Mira"}});
    AppContext::singleton().userDataCtrl->setToken("a-token");
    game.restart();
    game.expectError("syncUserData");
    UserDataController& user = *AppContext::singleton().userDataCtrl;
    game.waitFor("freeVideo").tap("freeVideo").waitFor("Yes").tap("Yes").wait(0.5);
    const int gems = user.getGems();

    Invariants::Options atOnce;
    atOnce.untilVideoEnds = false;
    ASSERT_TRUE(Invariants::settle(game, atOnce));
    EXPECT_EQ(user.getGems(), gems) << "told not to wait, it settles while the video still counts down";
    ASSERT_TRUE(Invariants::settle(game));
    EXPECT_EQ(user.getGems(), gems + 5);
}

}  // namespace
