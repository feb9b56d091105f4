#pragma once
// A game-server client against a stand-in server in the test's own process: a fresh storage
// directory with a new player (whose starting gift waits in the journal), real HTTP over
// 127.0.0.1, frames run until a reply has come, and every reported error collected.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/Conf.h"
#include "data/server/ServerDataController.h"
#include "data/user/UserDataController.h"
#include "devserver/DevServer.h"
#include "global/Log.h"
#include "platform/host/Http.h"
#include "platform/host/SecretStore.h"
#include "platform/host/TempDir.h"

// What one call ended with.
struct Outcome {
    std::optional<nlohmann::json> data;
    std::optional<ServerError> error;
    int calls = 0;
    bool done() const { return calls > 0; }
};

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A proxy of the machine must not stand between the test and its own server.
        ::setenv("no_proxy", "127.0.0.1", 1);
        SecretStore::useFileBackend();
        Conf::ig().resetToDefaults();
        ASSERT_TRUE(server.start());
        errorListener = Log::addErrorListener([this](const LoggedError& e) { errors.push_back(e.message); });
        user = std::make_unique<UserDataController>();
        client = makeClient();
    }
    void TearDown() override {
        Http::cancelAll();
        server.stop();
        Log::removeErrorListener(errorListener);
        Conf::ig().resetToDefaults();
    }

    std::unique_ptr<ServerDataController> makeClient(
        double timeoutSeconds = ServerSettings::DEFAULT_TIMEOUT_SECONDS) {
        return std::make_unique<ServerDataController>(ServerSettings{server.url(), timeoutSeconds}, *user);
    }

    // Runs frames until the condition holds, as the frame loop would.
    template <class Condition>
    static bool runUntil(Condition done, double seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Http::update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The two callbacks of a call, writing into an outcome.
    static ServerDataController::ResultCallback onResult(Outcome& o) {
        return [&o](const nlohmann::json& data) {
            o.data = data;
            ++o.calls;
        };
    }
    static ServerDataController::FailCallback onFail(Outcome& o) {
        return [&o](const ServerError& e) {
            o.error = e;
            ++o.calls;
        };
    }
    static void waitFor(const Outcome& o) {
        ASSERT_TRUE(runUntil([&] { return o.done(); }));
    }

    // Registers a new player through the client and waits for the server's record.
    void registerPlayer(const std::string& name) {
        Outcome o;
        client->userRegister(name, "secret-pass", name + "@example.invalid", onResult(o), onFail(o));
        waitFor(o);
        ASSERT_TRUE(o.data) << o.error->toString();
        user->setUserData(*o.data);
    }

    // A copy of the server's record of a player, taken while no request is answered.
    devserver::DevUser serverUser(const std::string& name) {
        return server.withWorld([&](devserver::DevWorld& w) { return *w.userByName(name); });
    }

    bool anyErrorContains(const std::string& part) const {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    TempDir dir;
    devserver::DevServer server;
    std::unique_ptr<UserDataController> user;
    std::unique_ptr<ServerDataController> client;
    std::vector<std::string> errors;
    int errorListener = 0;
};
