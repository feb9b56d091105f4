#pragma once
// The game against a stand-in server in the test's own process, over real HTTP on 127.0.0.1:
// players made on the server and logged in on the game, frames that wait for real replies, and
// a few public and private challenges to play with.
//
//     OnlineWorld online;
//     Game game(online.options());
//     online.logIn(game, online.addPlayer("mira"));

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "data/server/ServerDataController.h"
#include "data/user/UserDataController.h"
#include "devserver/DevServer.h"
#include "global/AppContext.h"
#include "platform/controls/Control.h"
#include "platform/display/Stage.h"
#include "platform/host/Bitmap.h"
#include "support/Game.h"

class OnlineWorld {
public:
    static constexpr const char* PASSWORD = "secret-pass";

    OnlineWorld() {
        // A proxy of the machine must not stand between the game and its own server.
        ::setenv("no_proxy", "127.0.0.1", 1);
        started_ = server.start();
        EXPECT_TRUE(started_);
    }
    ~OnlineWorld() { server.stop(); }

    GameOptions options(int width = 1280, int height = 960) const {
        GameOptions o;
        o.width = width;
        o.height = height;
        o.serverUrl = server.url();
        return o;
    }

    int addPlayer(const std::string& name, int bananas = 1000) {
        return server.withWorld([&](devserver::DevWorld& w) {
            const int id = w.addUser(name, PASSWORD, name + "@example.invalid");
            w.user(id)->bananas = bananas;
            return id;
        });
    }
    int bananasOf(int userId) {
        return server.withWorld([&](devserver::DevWorld& w) { return w.user(userId)->bananas; });
    }
    std::string nameOf(int userId) {
        return server.withWorld([&](devserver::DevWorld& w) { return w.user(userId)->userName; });
    }

    // A level of one block over one target, numbered levelNum.
    static nlohmann::json level(int levelNum, int shift = 0) {
        return {{"blocks", {{{"x", 700 + shift}, {"y", 20}, {"r", 0}, {"mat", 10}, {"mdl", 2}}}},
                {"targets", {{{"x", 700 + shift}, {"y", 60}, {"r", 0}}}},
                {"levelNum", levelNum}};
    }
    static nlohmann::json result(int shots, int timeMs, bool surrendered = false) {
        return {{"time", timeMs},
                {"shotsCount", shots},
                {"shotsList", nlohmann::json::array()},
                {"surrendered", surrendered}};
    }
    int addPublicGame(int senderId, int bet, int levelNum = 3, int shots = 3, int timeMs = 41250) {
        devserver::DevChallenge c;
        c.type = devserver::DevChallenge::PUBLIC;
        c.bet = bet;
        c.senderId = senderId;
        c.mapData = level(levelNum);
        c.levelNum = levelNum;
        c.senderResult = result(shots, timeMs);
        return server.withWorld([&](devserver::DevWorld& w) {
            const int id = w.addChallenge(c);
            w.screenshots[id] = picture_;
            return id;
        });
    }
    // A private challenge whose sender has paid the bet and, unless result is null, played it;
    // made ageMs ago.
    int addPrivateChallenge(int senderId, int receiverId, int bet,
                            nlohmann::json senderResult = result(2, 30000), std::int64_t ageMs = 0) {
        devserver::DevChallenge c = privateChallenge(senderId, receiverId, bet, std::move(senderResult));
        return addWithPicture(c, [&](devserver::DevWorld& w) {
            c.createdMs = w.nowMs() - ageMs;
            w.user(senderId)->bananas -= bet;
        });
    }
    // A private challenge that both sides have played and neither has looked at since. Its bets
    // were settled when the second side played: the balances stay as the players have them.
    int addFinishedChallenge(int senderId, int receiverId, int bet, nlohmann::json senderResult,
                             nlohmann::json receiverResult) {
        devserver::DevChallenge c = privateChallenge(senderId, receiverId, bet, std::move(senderResult));
        c.accepted = true;
        c.receiverResult = std::move(receiverResult);
        return addWithPicture(c, [](devserver::DevWorld&) {});
    }
    // A small picture of sky over grass, as a level's preview.
    static Bitmap skyOverGrass() {
        Bitmap picture(48, 32);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                std::uint8_t* p = picture.at(x, y);
                const bool sky = y < 20;
                p[0] = sky ? 120 : 90, p[1] = sky ? 190 : 170, p[2] = sky ? 240 : 60, p[3] = 255;
            }
        return picture;
    }
    // The preview picture that the server keeps of every challenge added here.
    void setPicture(std::vector<std::uint8_t> png) { picture_ = std::move(png); }

    // Lays out the controls on the stage as drawing a frame would: a list makes its rows then.
    static void layOut(DisplayObject* object) {
        if (auto* control = dynamic_cast<Control*>(object)) control->validate();
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(object))
            for (int i = 0; i < container->numChildren(); ++i) layOut(container->getChildAt(i));
    }
    // Frames with a breath between them, so that the replies of the server can come.
    static bool pump(Game& game, const std::function<bool()>& done, double seconds = 15) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            layOut(AppContext::singleton().stage);
            if (done()) return true;
            if (std::chrono::steady_clock::now() > end) return false;
            game.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    static bool waitShown(Game& game, std::string_view what, double seconds = 15) {
        const bool shown = pump(
            game, [&] { return game.find(what) != nullptr; }, seconds);
        EXPECT_TRUE(shown) << "never showed: " << what;
        return shown;
    }

    // Logs the player in on the game, as the login screen does, and waits for the reply.
    void logIn(Game& game, int userId) {
        AppContext& ctx = AppContext::singleton();
        bool done = false;
        ctx.serverDataCtrl->userLogin(
            nameOf(userId), PASSWORD,
            [&](const nlohmann::json& data) {
                // The record keeps the token that the server now knows as this player's.
                nlohmann::json record = data;
                record["token"] = ctx.serverDataCtrl->getToken();
                ctx.userDataCtrl->resetUserData();
                ctx.userDataCtrl->setUserData(record);
                done = true;
            },
            [&](const ServerError& e) {
                ADD_FAILURE() << e.toString();
                done = true;
            });
        EXPECT_TRUE(pump(game, [&] { return done; }));
    }

    devserver::DevServer server;

private:
    // A private challenge on level 5 from sender to receiver.
    static devserver::DevChallenge privateChallenge(int senderId, int receiverId, int bet,
                                                    nlohmann::json senderResult) {
        devserver::DevChallenge c;
        c.bet = bet;
        c.senderId = senderId;
        c.receiverId = receiverId;
        c.mapData = level(5);
        c.levelNum = 5;
        c.senderResult = std::move(senderResult);
        return c;
    }
    // Adds the challenge once `before` has prepared the world and it, with the preview picture.
    template <class F>
    int addWithPicture(devserver::DevChallenge& c, F before) {
        return server.withWorld([&](devserver::DevWorld& w) {
            before(w);
            const int id = w.addChallenge(c);
            w.screenshots[id] = picture_;
            return id;
        });
    }

    bool started_ = false;
    std::vector<std::uint8_t> picture_;
};
