#include "sweep/States.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "data/model/LevelFiles.h"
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
#include "platform/host/Bitmap.h"
#include "platform/host/Clock.h"
#include "platform/host/Files.h"
#include "platform/host/Http.h"
#include "screens/multiplayer/ChallengeViewReport.h"
#include "siege/SiegeContext.h"
#include "siege/game/ShootingContext.h"
#include "siege/game/ShootingLogic.h"
#include "siege/hud/weapons/ProjectilesMenuItem.h"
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

// The advanced player's rivals online and what they left for the player: a challenge from one
// to accept, a public game of theirs with a bet higher than the player could pay twice, and a
// challenge that the player sent the other, which both have played and the player has not seen.
constexpr const char* RIVAL = "kiko";
constexpr const char* OTHER_RIVAL = "tamsin";
constexpr int CHALLENGE_BET = 300;
constexpr int PUBLIC_BET = 14000;

void addRivals(World& w) {
    OnlineWorld& server = *w.server;
    // The level's preview picture on the server.
    const Bitmap picture = OnlineWorld::skyOverGrass();
    server.setPicture(picture.encodePng());
    const int rival = server.addPlayer(RIVAL, 30000);
    const int other = server.addPlayer(OTHER_RIVAL, 3000);
    server.addPrivateChallenge(rival, w.userId, CHALLENGE_BET);
    server.addPublicGame(rival, PUBLIC_BET);
    const int sent = server.addFinishedChallenge(
        w.userId, other, CHALLENGE_BET, OnlineWorld::result(2, 28000), OnlineWorld::result(3, 35500));
    // The player sent it from this device, which keeps the level's preview until the challenge
    // has been seen.
    const auto jpeg = picture.encodeJpeg(80);
    Files::save(LevelFiles::getChallengePreviewFile(sent),
                std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
}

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
            addRivals(w);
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

bool bananaPacks(World& w) {
    if (!map(w) || !titleBar()) return false;
    ShopVisit::touchCentre(*w.game, *titleBar()->creditsBananasHitArea);
    w.game->wait(0.5);
    tapAway(w);
    return shown(w, "BANANA PACKS");
}

// Whether that shows with its middle on the stage, where a touch reaches it.
bool onStage(World& w, std::string_view what) {
    DisplayObject* o = w.game->find(what);
    if (!o) return false;
    const Point c = o->getBounds(nullptr).center();
    return c.x > 0 && c.y > 0 && c.x < ctx().stage->stageWidth() && c.y < ctx().stage->stageHeight();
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

// The farming intro opened from the map's title bar.
bool openFarmIntro(World& w) {
    if (!titleBar() || !titleBar()->farmBtn) return false;
    ShopVisit::touchCentre(*w.game, *titleBar()->farmBtn);
    w.game->wait(0.5);
    tapAway(w);
    return shown(w, "BANANA FARMING");
}

bool farmIntro(World& w) { return map(w) && openFarmIntro(w); }

// The player's last farming game ahead: the others were played before.
bool lastFarmIntro(World& w) {
    if (!map(w)) return false;
    user().offsetFarmingGames(1 - user().userData().farmingGamesCount);
    return openFarmIntro(w);
}

using Recipe = bool (*)(World&);

FarmingScr* farm() { return dynamic_cast<FarmingScr*>(screens().activeScreen()); }

bool farmOpened(World& w, Recipe openIntro = farmIntro) {
    if (!openIntro(w)) return false;
    auto* intro = dynamic_cast<FarmingIntro*>(ctx().stage->children().back().get());
    if (!intro || !intro->playButton()) return false;
    ShopVisit::touchCentre(*w.game, *intro->playButton());
    return pump(
        *w.game, [] { return farm() && farm()->hudLayer(); }, 20);
}

bool farmGame(World& w, Recipe intro = farmIntro) {
    if (!farmOpened(w, intro)) return false;
    for (int i = 0; i < 4 && farm()->helpView(); ++i) {
        w.game->wait(1.5);
        ShopVisit::touchCentre(*w.game, *farm()->helpView()->button());
        w.game->wait(0.6);
    }
    return !farm()->helpView() && farm()->game()->gameRunning();
}

// The way in to the multiplayer screens is the map's cave, a named area that shows nothing.
bool multiplayerMenu(World& w) {
    if (!map(w) || !w.game->findHitArea("cave")) return false;
    w.game->tap("cave");
    if (!shown(w, "My games")) return false;
    w.game->wait(1);
    tapAway(w);
    return true;
}

bool challengeLog(World& w) {
    if (!multiplayerMenu(w) || !tapWhenShown(w, "My games") || !shown(w, "challengesList")) return false;
    w.game->wait(1);
    tapAway(w);
    return shown(w, RIVAL);
}

bool publicRoom(World& w) {
    if (!multiplayerMenu(w) || !tapWhenShown(w, "Public games") || !shown(w, "publicGamesList")) return false;
    w.game->wait(1);
    tapAway(w);
    return shown(w, RIVAL);
}

// Waits for the siege game that the challenge's requests open, in that mode.
bool multiplayerGame(World& w, GameMode mode) {
    const bool started = pump(
        *w.game, [] { return SiegeVisit::activeSiege() && SiegeVisit::activeSiege()->gameStarted(); }, 20);
    if (!started || SiegeVisit::activeSiege()->context()->gameMode != mode) return false;
    w.game->wait(1.2);
    SiegeVisit::dismissPopups(*w.game);
    return shown(w, "buttonExit");
}

// The rival's challenge, accepted from its row of the log.
bool challengeGame(World& w) {
    return challengeLog(w) && tapWhenShown(w, RIVAL) && tapWhenShown(w, "Accept") &&
           multiplayerGame(w, GameMode::CHALLENGE);
}

// The rival's public game, paid from its row of the public room.
bool publicGame(World& w) {
    return publicRoom(w) && tapWhenShown(w, RIVAL) && tapWhenShown(w, " Play ") &&
           multiplayerGame(w, GameMode::PUBLIC);
}

// The shooting HUD's exit opens the pause menu in these modes.
bool pauseMenu(World& w) { return tapWhenShown(w, "buttonExit") && shown(w, "RESUME GAME"); }

// The challenge won in one shot, as the proofs would play it; the after-game screen shows how.
bool challengeWon(World& w) {
    if (!challengeGame(w)) return false;
    ShootingContext* shooting = SiegeVisit::activeSiege()->context()->shooting();
    if (!shooting) return false;
    shooting->gameResult.shotsCount = 1;
    shooting->logic->onAllTreasureScored();
    if (!shown(w, "Challenge won!", 20)) return false;
    w.game->wait(2);
    return true;
}

// The public game given up through the pause menu: lost, and the bet with it.
bool publicLost(World& w) {
    if (!publicGame(w) || !pauseMenu(w)) return false;
    w.game->wait(1);
    if (!tapWhenShown(w, "SURRENDER") || !tapWhenShown(w, "OK") || !shown(w, "You lost the bet!", 20))
        return false;
    w.game->wait(2);
    return shown(w, "Try again");
}

// The first cell of the weapons menu whose weapon cannot be chosen.
ProjectilesMenuItem* firstInactive(DisplayObject* o) {
    if (auto* item = dynamic_cast<ProjectilesMenuItem*>(o); item && !item->active()) return item;
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
        for (int i = 0; i < c->numChildren(); ++i)
            if (ProjectilesMenuItem* item = firstInactive(c->getChildAt(i))) return item;
    return nullptr;
}

// A siege game's weapons menu opened on a weapon of which the player has none.
bool noSupplyWeapon(World& w) {
    if (!siege(w) || !tapWhenShown(w, "projectilesMenuPad")) return false;
    w.game->wait(0.6);
    ProjectilesMenuItem* item = firstInactive(w.game->find("projectilesMenu"));
    if (!item) return false;
    ShopVisit::touchCentre(*w.game, *item);
    return shown(w, "CANCEL");
}

// The end view's last step: the score counted into the balance, then its buttons. The view waits
// a second between its steps with nothing moving but the rays, so it looks settled before then.
bool farmEnd(World& w, Recipe intro = farmIntro) {
    if (!farmGame(w, intro)) return false;
    for (int i = 0; i < 60 * 180 && farm()->game()->gameRunning(); ++i) w.game->frames(1);
    // REPLAY fades in last, after the close button.
    if (!shown(w, "HALL OF FAME", 20) || !shown(w, "REPLAY", 20)) return false;
    w.game->wait(0.5);
    return true;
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
        add("shop.banana-packs", bananaPacks);
        add("shop.banana-packs.confirm",
            [](World& w) { return bananaPacks(w) && tapWhenShown(w, "Handful") && shown(w, "CANCEL"); });
        // The dearest pack, further along the list, costs more gems than either player has.
        add("shop.not-enough", [](World& w) {
            if (!bananaPacks(w)) return false;
            for (int i = 0; i < 4 && !onStage(w, "Truckload"); ++i) w.game->drag(1000, 460, 400, 460).wait(1);
            return tapWhenShown(w, "Truckload") && tapWhenShown(w, "OK") &&
                   shown(w, "Monkey likes gems.\nYou don't have enough !");
        });
        add("shop.weapon-pack-dialog", [](World& w) {
            return shop(w) && tapWhenShown(w, "WEAPON PACKS") && tapWhenShown(w, "Starter Pack") &&
                   shown(w, "close");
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
        add("siege.weapon-question", noSupplyWeapon);
        add("siege.weapon-dialog",
            [](World& w) { return noSupplyWeapon(w) && tapWhenShown(w, "OK") && shown(w, "close"); });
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
        add("farm.intro.double-farming", [](World& w) {
            if (!farmIntro(w)) return false;
            w.game->wait(0.5);
            auto* intro = dynamic_cast<FarmingIntro*>(ctx().stage->children().back().get());
            if (!intro || !intro->priceButton()) return false;
            ShopVisit::touchCentre(*w.game, *intro->priceButton());
            return shown(w, "close");
        });
        add("farm.game", [](World& w) { return farmGame(w); });
        add("farm.end", [](World& w) { return farmEnd(w); });
        if (!k.advanced) {
            add("siege.how-to-play", [](World& w) {
                if (!map(w) || !tapWhenShown(w, "level1")) return false;
                SiegeVisit::waitForGame(*w.game);
                SiegeVisit::dismissPopups(*w.game);
                return shown(w, "howToPlay");
            });
            add("farm.help", [](World& w) { return farmOpened(w) && farm()->helpView(); });
            // The player's last farming game: the end view offers no replay.
            add("farm.end.last-game", [](World& w) {
                return farmEnd(w, lastFarmIntro) && user().userData().farmingGamesCount == 0;
            });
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
            add("multiplayer", multiplayerMenu);
            add("challenges", screen(ScreenIds::CHALLENGES_SCREEN, "challengesList"));
            add("choose-opponent", screen(ScreenIds::CHOOSE_OPPONENT, "opponents"));
            add("new-challenge", screen(ScreenIds::NEW_CHALLENGE_SCREEN, "betStepper"));
            add("public-room", screen(ScreenIds::PUBLIC_ROOM_SCREEN, "publicGamesList"));
            add("gifts", screen(ScreenIds::GIFTS_SCREEN, "Send gift"));
            add("challenges.new-popup",
                [](World& w) { return challengeLog(w) && tapWhenShown(w, RIVAL) && shown(w, "Accept"); });
            add("challenges.finished-popup", [](World& w) {
                if (!challengeLog(w) || !tapWhenShown(w, OTHER_RIVAL) || !shown(w, "Challenge won!"))
                    return false;
                w.game->wait(2);
                return true;
            });
            add("public-room.popup",
                [](World& w) { return publicRoom(w) && tapWhenShown(w, RIVAL) && shown(w, " Play "); });
            add("siege.challenge", challengeGame);
            add("siege.challenge.pause-menu", [](World& w) { return challengeGame(w) && pauseMenu(w); });
            add("siege.public", publicGame);
            add("siege.public.pause-menu", [](World& w) { return publicGame(w) && pauseMenu(w); });
            add("challenge-end.won", challengeWon);
            // Closing the result reports it seen, which pays the winner a farming game.
            add("challenge-end.farming-game", [](World& w) {
                return challengeWon(w) && tapWhenShown(w, "closePopup") &&
                       shown(w, ChallengeViewReport::FARMING_GAME_WON);
            });
            add("challenge-end.lost", publicLost);
            add("challenge-end.buy-question",
                [](World& w) { return publicLost(w) && tapWhenShown(w, "Try again") && shown(w, "Yes"); });
            add("challenge-end.banana-packs", [](World& w) {
                return publicLost(w) && tapWhenShown(w, "Try again") && tapWhenShown(w, "Yes") &&
                       shown(w, "BANANA PACKS");
            });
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
