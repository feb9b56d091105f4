#pragma once
// What the multiplayer journeys share: the stand-in server with its players, the game logged in
// as one of them on that player's own storage, and the end of a siege game, which the journeys
// reach by surrendering or by scoring every target at once with the shots they choose.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "data/user/UserDataController.h"
#include "engine/help/Help.h"
#include "global/AppContext.h"
#include "platform/controls/Label.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/game/ShootingContext.h"
#include "siege/game/ShootingLogic.h"
#include "support/Ledger.h"
#include "support/Online.h"
#include "ui/popups/PopupBase.h"
#include "ui/screen/ScreenController.h"

class MultiplayerJourney : public ::testing::Test {
protected:
    void SetUp() override {
        // Any picture will do as the preview of a level.
        std::ifstream in(std::string(TARVOLIN_TEST_APP_DIR) + "/assets/NoLevelPreview.png", std::ios::binary);
        online.setPicture({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }
    // A player with the public games unlocked: 14 campaign levels done.
    int addPlayer(const std::string& name, int bananas = 1000) {
        const int id = online.addPlayer(name, bananas);
        online.server.withWorld([&](devserver::DevWorld& w) {
            for (int level = 0; level < 14; ++level) w.user(id)->campaignStars[level] = 3;
            return 0;
        });
        return id;
    }

    // The game of that player, on the player's own storage, logged in, on the main menu.
    Game& play(int userId) {
        game.reset();
        GameOptions o = online.options();
        o.storage = storages_ / std::to_string(userId);
        std::filesystem::create_directories(o.storage);
        game = std::make_unique<Game>(o);
        game->waitFor("play").wait(1);
        online.logIn(*game, userId);
        // These players have seen the help tips before.
        ctx().help->manager.enabled = false;
        return *game;
    }

    AppContext& ctx() const { return AppContext::singleton(); }
    std::string screen() const { return ctx().scrCtrl->activeScreenID(); }
    bool waitScreen(std::string_view id, double seconds = 15) {
        const bool reached = OnlineWorld::pump(
            *game, [&] { return screen() == id; }, seconds);
        EXPECT_TRUE(reached) << "never reached " << id << ", still on " << screen();
        return reached;
    }
    bool shows(std::string_view what) { return OnlineWorld::waitShown(*game, what); }
    // The "(tap to continue)" of the topmost popup that waits for a tap, the last drawn, once its
    // pop-in has ended: the popup hears no touch before.
    Label* restingMessage() const {
        Label* top = nullptr;
        const std::function<void(DisplayObject&)> visit = [&](DisplayObject& o) {
            auto* container = dynamic_cast<DisplayObjectContainer*>(&o);
            if (!o.visible() || !container) return;
            for (int i = 0; i < container->numChildren(); ++i) {
                DisplayObject* child = container->getChildAt(i);
                if (auto* label = dynamic_cast<Label*>(child);
                    label && label->text() == "(tap to continue)" && dynamic_cast<PopupBase*>(container))
                    top = label;
                visit(*child);
            }
        };
        visit(*ctx().stage);
        return top && !ctx().uiJuggler->containsTweens(top->parent()) ? top : nullptr;
    }
    // Closes the help tips and message popups that wait for a tap, each with one touch once it
    // has come to rest, as a player who has read it.
    void tapToContinue() {
        for (int i = 0; i < 5 && game->find("(tap to continue)"); ++i) {
            Label* label = nullptr;
            if (!OnlineWorld::pump(
                    *game, [&] { return (label = restingMessage()) != nullptr; }, 3)) {
                ADD_FAILURE() << "the message never came to rest";
                return;
            }
            const std::weak_ptr<DisplayObject> message = label->parent()->self();
            const Point at = label->getBounds(nullptr).center();
            game->touch(at.x, at.y);
            EXPECT_TRUE(OnlineWorld::pump(
                *game,
                [&] {
                    const auto m = message.lock();
                    return !m || !m->stage();
                },
                3))
                << "a message at rest stayed under a touch";
        }
    }
    // Taps once the thing shows.
    void tapWhenShown(std::string_view what) {
        if (!shows(what)) return;
        game->wait(0.5);
        game->tap(what);
    }
    // The player's bananas as the game counts them and as the server has them, once the requests
    // on their way have been answered: the server notes a request before it carries it out.
    void expectBananasAgree(int userId) {
        OnlineWorld::pump(
            *game, [] { return false; }, 0.3);
        OnlineWorld::pump(
            *game, [&] { return ctx().userDataCtrl->getBananas() == online.bananasOf(userId); }, 5);
        EXPECT_EQ(ctx().userDataCtrl->getBananas(), online.bananasOf(userId));
    }

    // Once the replies have come and the journal has gone to the server, the player's record is
    // the server's and the server's ledger shows nothing counted twice or lost.
    void expectLedgerHolds(int userId) {
        const auto& journal = ctx().userDataCtrl->unsynchedUserData();
        EXPECT_TRUE(OnlineWorld::pump(*game, [&] { return journal.inFlight() == 0 && journal.empty(); }));
        EXPECT_EQ(Ledger::check(online.server, userId), std::vector<std::string>{});
    }

    SiegeScr* siege() const { return dynamic_cast<SiegeScr*>(ctx().scrCtrl->activeScreen()); }
    ShootingContext* startedGame() {
        ShootingContext* shooting = nullptr;
        const bool started = OnlineWorld::pump(*game, [&] {
            SiegeScr* s = siege();
            shooting = s && s->gameStarted() && s->context() ? s->context()->shooting() : nullptr;
            return shooting != nullptr;
        });
        EXPECT_TRUE(started) << "the siege game never started";
        return shooting;
    }
    // Gives the game up as a player does: the exit button, or the back key, opens the pause menu,
    // whose SURRENDER asks first.
    void surrenderByTouches(bool backKey = false) {
        if (!startedGame()) return;
        game->wait(0.5);
        if (backKey)
            game->pressBack();
        else
            game->tap("buttonExit");
        game->wait(1.2).tap("SURRENDER").wait(0.5).tap("OK");
    }
    void openLog() {
        ctx().scrCtrl->showScreen(ScreenIds::MULTIPLAYER_SCREEN);
        tapWhenShown("My games");
        waitScreen(ScreenIds::CHALLENGES_SCREEN);
    }
    void surrender() {
        if (ShootingContext* s = startedGame()) s->logic->surrender();
    }
    // Every target down with this many shots.
    void win(std::uint32_t shots) {
        ShootingContext* s = startedGame();
        if (!s) return;
        game->wait(0.5);
        s->gameResult.shotsCount = shots;
        s->logic->onAllTreasureScored();
    }

    OnlineWorld online;
    std::unique_ptr<Game> game;

    void TearDown() override {
        game.reset();
        std::error_code ec;
        std::filesystem::remove_all(storages_, ec);
    }

private:
    static std::filesystem::path makeStorages() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvolin-players-XXXXXX").string();
        return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    // One storage directory a player, as on their own devices.
    std::filesystem::path storages_ = makeStorages();
};
