#pragma once
// Journeys against a stand-in game server in the test's own process, with its Facebook stand-in:
// each device is a Game on a storage directory of its own, so two players (or one player on two
// devices) can be played in turn. Text is typed into the fields as a keyboard would.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "data/user/UserDataController.h"
#include "devserver/DevServer.h"
#include "global/AppContext.h"
#include "platform/host/Http.h"
#include "platform/host/TempDir.h"
#include "support/Game.h"
#include "ui/screen/BaseScr.h"
#include "ui/screen/ScreenController.h"

class AccountsJourney : public ::testing::Test {
protected:
    using Fault = devserver::DevServer::Fault;

    void SetUp() override {
        // A proxy of the machine must not stand between the game and its own server.
        ::setenv("no_proxy", "127.0.0.1", 1);
        ASSERT_TRUE(server.start());
    }
    void TearDown() override {
        Http::cancelAll();
        server.stop();
    }

    // A device on its own storage directory; the same directory is the same device again.
    GameOptions device(const std::string& name, int height = 960) {
        GameOptions o;
        o.height = height;
        o.serverUrl = server.url();
        o.services.facebookGraphUrl = server.graphUrl();
        o.services.facebookAppId = "test-app";
        o.storage = dir.storage() / name;
        std::filesystem::create_directories(o.storage);
        return o;
    }

    static void fill(Game& game, std::string_view field, const std::string& text) {
        game.tap(field).type(text);
    }
    static void openLogin(Game& game) {
        game.waitFor("LOGIN").wait(1).tap("LOGIN").waitFor("loginBtn").wait(0.5);
    }
    static void openRegister(Game& game) {
        openLogin(game);
        game.tap("registerBtn").waitFor("passwordConfirmInput").wait(0.5);
    }
    // Runs frames, letting real time pass for the server's replies, until the condition holds.
    template <class Condition>
    static void settle(Game& game, Condition done, double realSeconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                ADD_FAILURE() << "the game never settled";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            game.frames(1);
        }
    }
    // Until the active screen has its answer and no longer dims itself.
    static void untilAnswered(Game& game) {
        settle(game, [] {
            auto* screen = AppContext::singleton().scrCtrl->activeScreen();
            return screen && !screen->hasWaitingOverlay();
        });
        game.wait(0.5);
    }
    static std::string activeScreen() { return AppContext::singleton().scrCtrl->activeScreenID(); }
    static UserDataController& user() { return *AppContext::singleton().userDataCtrl; }

    devserver::DevUser serverUser(const std::string& name) {
        return server.withWorld([&](devserver::DevWorld& w) { return *w.userByName(name); });
    }
    int serverUserId(const std::string& name) { return serverUser(name).id; }
    void addFacebookUser(devserver::DevFacebookUser fbUser) {
        server.withFacebook([&](devserver::DevFacebook& fb) {
            fb.addUser(fbUser);
            return 0;
        });
    }

    TempDir dir;
    devserver::DevServer server;
};
