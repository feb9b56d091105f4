#include "sweep/States.h"

#include <chrono>
#include <filesystem>

#include "data/user/UserDataController.h"
#include "engine/help/Help.h"
#include "farming/FarmingGame.h"
#include "farming/screens/FarmingEndGameView.h"
#include "farming/screens/FarmingHelpView.h"
#include "farming/screens/FarmingIntro.h"
#include "farming/screens/FarmingScr.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "journeys/ShopVisit.h"
#include "journeys/SiegeVisit.h"
#include "platform/host/Clock.h"
#include "platform/host/Http.h"
#include "siege/SiegeContext.h"
#include "siege/game/ShootingContext.h"
#include "siege/game/ShootingLogic.h"
#include "ui/component/UIButtons.h"
#include "ui/screen/ScreenController.h"
#include "ui/screen/ScreenIds.h"

namespace Sweep {

namespace {

AppContext& ctx() { return AppContext::singleton(); }
UserDataController& user() { return *ctx().userDataCtrl; }
ScreenController& screens() { return *ctx().scrCtrl; }

// The campaign levels won by the advanced player; the public games open after 14.
constexpr int ADVANCED_LEVELS = 20;

// Waits until that shows; false when it never does.
bool shown(World& w, std::string_view what, double seconds = 15) {
    return pump(
        *w.game, [&] { return w.game->find(what) != nullptr; }, seconds);
}

bool tapWhenShown(World& w, std::string_view what) {
    if (!shown(w, what)) return false;
    w.game->wait(0.3).tap(what);
    return true;
}

void tapAway(World& w) {
    for (int i = 0; i < 6 && w.game->find("(tap to continue)"); ++i) {
        const Point at = w.game->find("(tap to continue)")->getBounds(nullptr).center();
        w.game->touch(at.x, at.y).wait(0.6);
    }
}

// The player as the state wants them: a new one, or one far into the game with balances,
// weapons, farming games and the levels won; logged in when online.
bool setUpPlayer(World& w) {
    Game& game = *w.game;
    if (!shown(w, "play")) return false;
    game.wait(1);
    if (w.online) {
        w.userId = w.server->addPlayer("sweeper", w.advanced ? 25000 : 1000);
        if (w.advanced) {
            w.server->server.withWorld([&](devserver::DevWorld& world) {
                devserver::DevUser& u = *world.user(w.userId);
                u.gems = 60;
                u.farmingGamesCount = 9;
                u.unlockedProjectiles = {1, 2, 3, 4, 5, 6, 7, 8, 9};
                u.projectileSupplyCount = {0, 0, 5, 5, 0, 0, 5, 0, 5, 5};
                // The server counts the levels from 0; the stars are those the game records below.
                for (int level = 1; level <= ADVANCED_LEVELS; ++level)
                    u.campaignStars[level - 1] = 1 + level % 3;
                return 0;
            });
        }
        w.server->logIn(game, w.userId);
    }
    if (w.advanced) {
        if (!w.online) {
            user().offsetBananas(25000);
            user().offsetGems(60);
            user().offsetFarmingGames(9);
            for (int id = 1; id <= 9; ++id) user().unlockProjectile(id);
            for (int id : {2, 3, 6, 8, 9}) user().offsetProjectileSupplyCount(id, 5);
        }
        for (int level = 1; level <= ADVANCED_LEVELS; ++level) {
            ShootingGameResult won;
            won.shotsCount = 2;
            won.stars = 1 + level % 3;
            user().campaignLevelFinished(level, won);
        }
        // This player has read the tips and the farm's help before.
        user().preferences().setDontShowHelpFarming(true);
        ctx().help->manager.enabled = false;
    }
    pump(
        game, [] { return false; }, 0.5);
    // The main menu built before the login offers "LOGIN"; the player comes back to it logged in.
    if (w.online) {
        screens().showScreen(ScreenIds::MAINMENU_SCREEN);
        if (!shown(w, "play")) return false;
        game.wait(1);
    }
    return true;
}

bool mainMenu(World& w) { return setUpPlayer(w); }

bool map(World& w) {
    if (!mainMenu(w) || !tapWhenShown(w, "play") || !shown(w, "campaignMap")) return false;
    w.game->wait(1.5);
    tapAway(w);
    while (w.game->find("No")) w.game->tap("No").wait(0.6);
    return true;
}

MenuScreenTitleBar* titleBar() {
    auto* screen = dynamic_cast<BaseMenuScr*>(screens().activeScreen());
    return screen ? screen->titleBar : nullptr;
}

bool shop(World& w) {
    if (!map(w) || !titleBar() || !titleBar()->shopBtn) return false;
    ShopVisit::touchCentre(*w.game, *titleBar()->shopBtn);
    w.game->wait(0.5);
    tapAway(w);
    if (!shown(w, "WEAPONS")) return false;
    w.game->picture();
    w.game->wait(1);
    return true;
}

bool siege(World& w) {
    // The first level, or the advanced player's next one.
    const std::string level = w.advanced ? "level" + std::to_string(ADVANCED_LEVELS + 1) : "level1";
    if (!map(w) || !tapWhenShown(w, level)) return false;
    SiegeVisit::waitForGame(*w.game);
    if (!SiegeVisit::activeSiege() || !SiegeVisit::activeSiege()->gameStarted()) return false;
    SiegeVisit::dismissPopups(*w.game);
    for (int page = 0; page < 4 && w.game->find("howToPlay"); ++page) w.game->touch(640, 300).wait(0.8);
    return !w.game->find("howToPlay");
}

bool farmIntro(World& w) {
    if (!map(w) || !titleBar() || !titleBar()->farmBtn) return false;
    ShopVisit::touchCentre(*w.game, *titleBar()->farmBtn);
    w.game->wait(0.5);
    tapAway(w);
    return shown(w, "BANANA FARMING");
}

FarmingScr* farm() { return dynamic_cast<FarmingScr*>(screens().activeScreen()); }

bool farmOpened(World& w) {
    if (!farmIntro(w)) return false;
    auto* intro = dynamic_cast<FarmingIntro*>(ctx().stage->children().back().get());
    if (!intro || !intro->playButton()) return false;
    ShopVisit::touchCentre(*w.game, *intro->playButton());
    return pump(
        *w.game, [] { return farm() && farm()->hudLayer(); }, 20);
}

bool farmGame(World& w) {
    if (!farmOpened(w)) return false;
    for (int i = 0; i < 4 && farm()->helpView(); ++i) {
        w.game->wait(1.5);
        ShopVisit::touchCentre(*w.game, *farm()->helpView()->button());
        w.game->wait(0.6);
    }
    return !farm()->helpView() && farm()->game()->gameRunning();
}

std::vector<State> all() {
    std::vector<State> out;
    struct Kind {
        const char* name;
        bool online, advanced;
    };
    const Kind kinds[] = {{"new", false, false},
                          {"advanced", false, true},
                          {"new.online", true, false},
                          {"advanced.online", true, true}};
    for (const Kind& k : kinds) {
        auto add = [&](const std::string& name, std::function<bool(World&)> reach) {
            out.push_back({name + "@" + k.name, k.online, k.advanced, {}, std::move(reach)});
        };
        add("mainmenu", mainMenu);
        add("mainmenu.exit-question", [](World& w) {
            if (!mainMenu(w)) return false;
            w.game->pressBack();
            return shown(w, "No");
        });
        add("options",
            [](World& w) { return mainMenu(w) && tapWhenShown(w, "settings") && shown(w, "Settings"); });
        add("map", map);
        add("map.page2", [](World& w) { return map(w) && tapWhenShown(w, "page2"); });
        add("map.build", [](World& w) {
            if (!map(w) || !tapWhenShown(w, "buildButton")) return false;
            w.game->wait(1.2);
            return true;
        });
        add("shop", shop);
        add("shop.weapon-dialog",
            [](World& w) { return shop(w) && tapWhenShown(w, "Wood") && shown(w, "close"); });
        add("shop.weapon-packs", [](World& w) { return shop(w) && tapWhenShown(w, "WEAPON PACKS"); });
        add("shop.farming", [](World& w) { return shop(w) && tapWhenShown(w, "FARMING"); });
        add("shop.farming-dialog", [](World& w) {
            return shop(w) && tapWhenShown(w, "FARMING") && tapWhenShown(w, "Small Basket") &&
                   shown(w, "close");
        });
        add("shop.banana-packs", [](World& w) {
            if (!map(w) || !titleBar()) return false;
            ShopVisit::touchCentre(*w.game, *titleBar()->creditsBananasHitArea);
            w.game->wait(0.5);
            tapAway(w);
            return shown(w, "BANANA PACKS");
        });
        add("siege", siege);
        add("siege.exit-question", [](World& w) {
            if (!siege(w)) return false;
            w.game->pressBack();
            return shown(w, "OK");
        });
        add("siege.weapons-menu", [](World& w) { return siege(w) && tapWhenShown(w, "projectilesMenuPad"); });
        add("siege.shop", [](World& w) {
            if (!siege(w) || !tapWhenShown(w, "projectilesMenuPad") ||
                !tapWhenShown(w, "projectilesMenuShop"))
                return false;
            w.game->wait(0.5);
            tapAway(w);
            return shown(w, "WEAPONS");
        });
        add("siege.end", [](World& w) {
            if (!siege(w)) return false;
            ShootingContext* shooting = SiegeVisit::activeSiege()->context()->shooting();
            if (!shooting) return false;
            // Every target down with one shot, as the proofs would play it.
            shooting->gameResult.shotsCount = 1;
            shooting->logic->onAllTreasureScored();
            w.game->wait(8);
            return true;
        });
        add("farm.intro", farmIntro);
        add("farm.game", farmGame);
        add("farm.end", [](World& w) {
            if (!farmGame(w)) return false;
            for (int i = 0; i < 60 * 180 && farm()->game()->gameRunning(); ++i) w.game->frames(1);
            return shown(w, "HALL OF FAME", 20);
        });
        if (!k.advanced) {
            add("siege.how-to-play", [](World& w) {
                if (!map(w) || !tapWhenShown(w, "level1")) return false;
                SiegeVisit::waitForGame(*w.game);
                SiegeVisit::dismissPopups(*w.game);
                return shown(w, "howToPlay");
            });
            add("farm.help", [](World& w) { return farmOpened(w) && farm()->helpView(); });
        }
        if (k.advanced) {
            add("map.build-popup", [](World& w) {
                if (!map(w) || !tapWhenShown(w, "page1") || !tapWhenShown(w, "buildButton")) return false;
                w.game->wait(1.2);
                tapAway(w);
                return tapWhenShown(w, "level4") && shown(w, "Edit");
            });
            auto editor = [](World& w) {
                if (!map(w) || !tapWhenShown(w, "page1") || !tapWhenShown(w, "buildButton")) return false;
                w.game->wait(1.2);
                tapAway(w);
                if (!tapWhenShown(w, "level4") || !tapWhenShown(w, "Edit")) return false;
                SiegeVisit::waitForGame(*w.game);
                tapAway(w);
                return shown(w, "buttonCrashTest");
            };
            add("editor", editor);
            add("editor.crash-test", [editor](World& w) {
                if (!editor(w) || !tapWhenShown(w, "buttonCrashTest")) return false;
                w.game->wait(1.5);
                tapAway(w);
                return shown(w, "buttonSave");
            });
        }
        // The multiplayer screens open once the campaign is far enough on.
        if (k.online && k.advanced) {
            auto screen = [](std::string_view id, const char* waitFor) {
                return [id, waitFor](World& w) {
                    if (!mainMenu(w)) return false;
                    screens().showScreen(id);
                    if (!shown(w, waitFor)) return false;
                    w.game->wait(1);
                    tapAway(w);
                    return true;
                };
            };
            // The way in is the map's cave, a named area that shows nothing.
            add("multiplayer", [](World& w) {
                if (!map(w) || !w.game->findHitArea("cave")) return false;
                w.game->tap("cave");
                if (!shown(w, "My games")) return false;
                w.game->wait(1);
                tapAway(w);
                return true;
            });
            add("challenges", screen(ScreenIds::CHALLENGES_SCREEN, "challengesList"));
            add("choose-opponent", screen(ScreenIds::CHOOSE_OPPONENT, "opponents"));
            add("new-challenge", screen(ScreenIds::NEW_CHALLENGE_SCREEN, "betStepper"));
            add("public-room", screen(ScreenIds::PUBLIC_ROOM_SCREEN, "publicGamesList"));
            add("gifts", screen(ScreenIds::GIFTS_SCREEN, "Send gift"));
        }
        if (!k.advanced && !k.online) {
            add("login",
                [](World& w) { return mainMenu(w) && tapWhenShown(w, "LOGIN") && shown(w, "loginBtn"); });
            add("register", [](World& w) {
                return mainMenu(w) && tapWhenShown(w, "LOGIN") && tapWhenShown(w, "registerBtn") &&
                       shown(w, "passwordConfirmInput");
            });
            add("mainmenu.daily-reward", [](World& w) {
                Clock::advance(static_cast<double>(Const::FARMING_DAILY_BONUS_INTERVAL) + 1);
                return shown(w, "FarmingDailyRewardPopup");
            });
        }
    }
    return out;
}

}  // namespace

bool pump(Game& game, const std::function<bool()>& done, double gameSeconds, devserver::DevServer* server) {
    for (double t = 0;; t += Game::FRAME) {
        OnlineWorld::layOut(ctx().stage);
        if (done()) return true;
        if (t >= gameSeconds) return false;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Http::unfinished() > (server ? server->held().size() : 0) &&
               std::chrono::steady_clock::now() < end)
            Http::settle(0.005);
        game.frames(1);
    }
}

const std::vector<State>& states() {
    static const std::vector<State> list = [] {
        std::vector<State> s = all();
        // Logged out against the server: the login form, its Facebook panel and registration.
        State login{"login@online", true, false, {}, [](World& w) {
                        return shown(w, "LOGIN") && tapWhenShown(w, "LOGIN") && shown(w, "loginBtn");
                    }};
        s.push_back(login);
        State facebook{
            "login.facebook-panel@online", true, false, {}, [](World& w) {
                if (!shown(w, "LOGIN") || !tapWhenShown(w, "LOGIN") || !tapWhenShown(w, "facebookBtn"))
                    return false;
                return pump(
                    *w.game, [&] { return w.game->find("Log in") != nullptr; }, 10);
            }};
        s.push_back(facebook);
        State reg{"register@online", true, false, {}, [](World& w) {
                      return shown(w, "LOGIN") && tapWhenShown(w, "LOGIN") &&
                             tapWhenShown(w, "registerBtn") && shown(w, "passwordConfirmInput");
                  }};
        s.push_back(reg);
        State video{"mainmenu.video@advanced.online", true, true, {}, [](World& w) {
                        if (!setUpPlayer(w) || !tapWhenShown(w, "freeVideo") || !tapWhenShown(w, "Yes"))
                            return false;
                        w.game->wait(1);
                        return true;
                    }};
        video.services.videoAds = true;
        video.services.videoSeconds = 4;
        s.push_back(video);
        return s;
    }();
    return list;
}

}  // namespace Sweep
