// The outside services as the game meets them: Facebook against the stand-in Graph of the
// development server, the login panel on a stage, the rewarded video and its glue.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "devserver/DevServer.h"
#include "engine/ads/AdsManager.h"
#include "engine/social/FacebookAPI.h"
#include "global/AppContext.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/Http.h"
#include "platform/services/FacebookLoginPanel.h"
#include "platform/services/RewardedVideoView.h"
#include "platform/services/Services.h"

namespace {

constexpr int WIDTH = 1280, HEIGHT = 960;

// Runs a development server on this machine and points the global services at it. Tests move
// things on by hand: runUntil for network replies, frames for stage time and tap for touches.
// Since the services and the context outlive a test, TearDown has to put them back.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("no_proxy", "127.0.0.1", 1);
        ASSERT_TRUE(server.start());
        // The first two fields are the access token and the user id that the login tests expect
        // back. The 0 is a mere filler: withFacebook passes on what the function returns, as the
        // reading of the posts shows.
        server.withFacebook([](devserver::DevFacebook& fb) {
            fb.addUser({"fb-good", "42", "Ana Banana", "ana.b", "ana@example.invalid"});
            return 0;
        });
        // Read from the server only after it has started, and before configure hands the settings
        // on.
        settings.facebookGraphUrl = server.graphUrl();
        settings.facebookAppId = "test-app";
        Services::configure(settings);
        AppContext::singleton().stage = stage.get();
    }
    void TearDown() override {
        // The context was given a plain pointer, so it is cleared before the fixture lets go of
        // the stage.
        AppContext::singleton().stage = nullptr;
        Services::configure({});
        // Requests are dropped before the server they talk to stops.
        Http::cancelAll();
        server.stop();
    }

    // Pumps Http::update on the test's own thread between looks at the condition. After ten
    // seconds of real time it gives up with false, so a lost reply fails the test instead of
    // hanging it.
    template <class Condition>
    static bool runUntil(Condition done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Http::update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Plays stage time in steps of a sixtieth of a second without waiting: half a second is about
    // 30 frames.
    void frames(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) DisplayObject::broadcastEnterFrame(*stage, 1.0f / 60);
    }
    // Aims at the middle of the target's bounds as measured on the stage, so it also hits a button
    // nested in a moved parent.
    void tap(const DisplayObject* target) {
        const Rect r = target->getBounds(stage.get());
        const float x = r.x + r.width / 2, y = r.y + r.height / 2;
        stage->touch(1, TouchPhase::began, x, y, 0);
        stage->touch(1, TouchPhase::ended, x, y, 0.1);
    }

    // The count lets a test tell no answer from an answer, and one answer from two.
    struct Login {
        std::optional<FacebookLogin> result;
        std::optional<std::string> failure;
        int calls = 0;
    };
    // The callback keeps a reference, so the Login must live until the answer has come or can no
    // longer come.
    FacebookAPI::Callback into(Login& l) {
        return [&l](std::optional<FacebookLogin> r, std::optional<std::string> f) {
            l.result = std::move(r);
            l.failure = std::move(f);
            ++l.calls;
        };
    }

    devserver::DevServer server;
    ServicesSettings settings;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(WIDTH, HEIGHT);
};

}  // namespace

TEST_F(ServicesTest, SavedTokenSignsInAndPostsToTheFeed) {
    Login login;
    FacebookAPI::getInstance().init(into(login), "fb-good", 0);
    ASSERT_TRUE(runUntil([&] { return login.calls > 0; }));
    ASSERT_TRUE(login.result) << login.failure.value_or("");
    EXPECT_EQ(login.result->uid, "42");
    EXPECT_EQ(login.result->accessToken, "fb-good");
    EXPECT_EQ(login.result->user["name"], "Ana Banana");
    EXPECT_EQ(server.requests("/graph/me")[0].fields.at("access_token"), "fb-good");

    // Empty until the callback runs. A missing reply is stored as the string "failed", so the wait
    // still ends and the check for an id then fails with that text.
    std::optional<nlohmann::json> response;
    FacebookAPI::getInstance().post(
        {{"message", "Who dares to play against me?"}, {"link", "https://game.invalid"}},
        [&](const std::optional<nlohmann::json>& r, const std::optional<std::string>&) {
            response = r.value_or(nlohmann::json("failed"));
        });
    ASSERT_TRUE(runUntil([&] { return response.has_value(); }));
    ASSERT_TRUE(response->contains("id")) << response->dump();
    // The function returns the posts by value, so what is checked here is a copy and not the
    // server's own list.
    const auto posts = server.withFacebook([](devserver::DevFacebook& fb) { return fb.posts(); });
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(nlohmann::json(posts[0].id), (*response)["id"]);
    EXPECT_EQ(posts[0].fields.at("message"), "Who dares to play against me?");
}

TEST_F(ServicesTest, RefusedTokenOpensTheLoginPanelBelowTheOffset) {
    Login login;
    FacebookAPI::getInstance().init(into(login), "fb-expired", 120);
    // The server knows no user with this token, so the refusal leads to the panel and not to the
    // caller's callback.
    ASSERT_TRUE(runUntil([&] { return FacebookAPI::getInstance().getWebView() != nullptr; }));
    EXPECT_EQ(login.calls, 0) << "the refusal is not the caller's business";
    FacebookLoginPanel* panel = FacebookAPI::getInstance().getWebView();
    EXPECT_EQ(panel->viewport().y, 120);
    // The panel fills what lies below the offset: 960 - 120 = 840.
    EXPECT_EQ(panel->viewport().height, HEIGHT - 120);
    EXPECT_EQ(stage->focus(), panel);

    // The token is typed in two pieces. The line break must not become part of it: a single
    // backspace then takes away the X and leaves "fb-good".
    stage->text("fb-");
    stage->text("goodX\n");
    stage->key(EventType::KEY_DOWN, Key::backspace);
    EXPECT_EQ(panel->token(), "fb-good");
    stage->key(EventType::KEY_DOWN, Key::enter);
    ASSERT_TRUE(runUntil([&] { return login.calls > 0; }));
    ASSERT_TRUE(login.result);
    EXPECT_EQ(login.result->uid, "42");
    EXPECT_EQ(FacebookAPI::getInstance().getWebView(), nullptr);

    Login cancelled;
    FacebookAPI::getInstance().login(into(cancelled));
    // The panel is there as soon as login() returns, so nothing is waited for. Cancelling answers
    // once, with a failure and no result.
    tap(FacebookAPI::getInstance().getWebView()->cancelButton());
    EXPECT_EQ(cancelled.calls, 1);
    EXPECT_FALSE(cancelled.result);
    EXPECT_TRUE(cancelled.failure);
    FacebookAPI::getInstance().dispose();  // nothing left to dispose
}

TEST_F(ServicesTest, FacebookIsOffWithoutItsSettingsAndRefusesASecondInstance) {
    // Empty settings replace those from SetUp. The login must then fail before it returns, without
    // a request to the server.
    Services::configure({});
    Login login;
    FacebookAPI::getInstance().login(into(login));
    EXPECT_EQ(login.calls, 1);
    EXPECT_TRUE(login.failure);
    EXPECT_TRUE(server.requests().empty());
    try {
        // getInstance() was used above, so the one instance exists and the constructor has to
        // throw.
        FacebookAPI second;
        FAIL() << "a second instance was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Error: Instantiation failed: Use FacebookAPI.getInstance() instead of new.");
    }
    EXPECT_THROW(AdsManager(), std::logic_error);
    // A static flag that outlives the test, so its value is kept and put back.
    const auto ios = FacebookAPI::iOS;
    FacebookAPI::iOS = true;
    EXPECT_EQ(FacebookAPI::getInstance().permissions(),
              (std::vector<std::string>{"publish_stream", "read_stream"}));
    FacebookAPI::iOS = ios;
}

TEST_F(ServicesTest, WatchedVideoPaysTheLatestCallbackAndAClosedOneNothing) {
    settings.videoAds = true;
    // With a video of one second, the first 0.5 s must pay nobody, and 0.6 s more carries it past
    // the end.
    settings.videoSeconds = 1;
    Services::configure(settings);
    AdsManager::singleton().init();
    int first = 0, second = 0;
    AdsManager::singleton().showVideo([&] { ++first; });
    ASSERT_NE(Services::video().view(), nullptr);
    AdsManager::singleton().showVideo([&] { ++second; });  // replaces the kept callback
    frames(0.5);
    EXPECT_EQ(first + second, 0);
    frames(0.6);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Services::video().view(), nullptr);
    EXPECT_TRUE(Services::video().isReady()) << "the next video is fetched";

    int hidden = 0;
    Services::video().on(RewardedVideo::HIDDEN, [&] { ++hidden; });
    AdsManager::singleton().showVideo([&] { ++second; });
    frames(0.5);
    tap(Services::video().view()->closeButton());
    // Runs past the moment the video would have ended, to show that closing it cancelled the
    // reward for good.
    frames(1);
    EXPECT_EQ(second, 1) << "closed early pays nothing";
    EXPECT_EQ(hidden, 1);
    bool toast = false;
    // The toast is an ordinary child of the stage, so it is picked out by its type.
    for (const auto& child : stage->children())
        if (auto* t = dynamic_cast<Toast*>(child.get())) toast = !t->disposed();
    EXPECT_TRUE(toast) << "VIDEO HIDDEN is shown";
    // By now the toast's whole time has passed, and it must have taken itself off the stage.
    frames(RewardedVideo::TOAST_SECONDS);
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(ServicesTest, NoVideoWithoutItsSettingAndAnalyticsStayOnTheMachine) {
    AdsManager::singleton().init();
    int paid = 0;
    AdsManager::singleton().showVideo([&] { ++paid; });
    EXPECT_EQ(Services::video().view(), nullptr);
    EXPECT_EQ(stage->numChildren(), 0);

    // Analytics are off in these settings, so the event leaves no line behind.
    Services::analytics().logEvent("level", {{"n", "3"}});
    EXPECT_TRUE(Services::analytics().lines().empty());
    settings.analytics = true;
    Services::configure(settings);
    std::vector<std::string> sunk;
    // With the setting on, the sink receives finished lines: the event's name, then its parameters
    // as name=value.
    Services::analytics().setSink([&](const std::string& line) { sunk.push_back(line); });
    Services::analytics().startUse();
    Services::analytics().logEvent("level", {{"n", "3"}});
    EXPECT_EQ(sunk, (std::vector<std::string>{"Analytics: use start", "Analytics: event level n=3"}));
    // The server saw no request, so the lines went to the sink without passing over the network.
    EXPECT_TRUE(server.requests().empty());
}
