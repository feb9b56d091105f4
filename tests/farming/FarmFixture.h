#pragma once
// A farming visit without its screen: the baked farm assets loaded into a context on a stage of
// the portrait field's size, a fresh player's record, the music, a still wall clock and a fixed
// seed. Frames of 1/60 s move the game; touches go through the stage's real hit test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Conf.h"
#include "data/user/UserDataController.h"
#include "engine/EngineTestSupport.h"
#include "engine/audio/MusicController.h"
#include "farming/FarmingContext.h"
#include "global/AppContext.h"
#include "platform/display/AssetManager.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Sprite.h"
#include "platform/host/Clock.h"
#include "platform/host/Random.h"
#include "platform/host/SecretStore.h"
#include "platform/host/TempDir.h"
#include "support/Gpu.h"

class FarmFixture : public GpuTest {
protected:
    static constexpr double FRAME = 1.0 / 60;
    static constexpr int FIELD_WIDTH = 960, FIELD_HEIGHT = 1280;

    void SetUp() override {
        Clock::useManual(1.7e12);
        SecretStore::useFileBackend();
        Conf::ig().resetToDefaults();
        Random::seed(2024);
        previousRoot = AssetManager::root();
        AssetManager::setRoot(TARVOLIN_TEST_APP_DIR);
        user = std::make_unique<UserDataController>();
        app.userDataCtrl = user.get();
        app.musicCtrl = &music;
        context = std::make_unique<FarmingContext>(*field, app);
        context->assets().init(1, {}, {FarmingContext::FOLDER});
        ASSERT_TRUE(enginetest::runFramesUntil([&] { return context->assets().assetsReady(); }));
        context->init();
    }
    void TearDown() override {
        context.reset();
        app.userDataCtrl = nullptr;
        app.musicCtrl = nullptr;
        AssetManager::setRoot(previousRoot);
        Clock::useSystem();
        EXPECT_TRUE(errors.take().empty());
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.advanceTime(FRAME);
    }
    // Frames until the game time has passed by at least that many seconds.
    void seconds(double s) { frames(static_cast<int>(std::ceil(s / FRAME - 1e-9))); }
    // A press and a release on the field at the same point, or at another for the release.
    void press(int id, Point at) { engine.stage().touch(id, TouchPhase::began, at.x, at.y, 0); }
    void drag(int id, Point to) { engine.stage().touch(id, TouchPhase::moved, to.x, to.y, 0); }
    void release(int id, Point at) { engine.stage().touch(id, TouchPhase::ended, at.x, at.y, 0); }
    static Point centre(const DisplayObject& o) { return {o.x(), o.y()}; }

    enginetest::ErrorCatcher errors;
    TempDir dir;
    std::string previousRoot;
    DisplayEngine engine{FIELD_WIDTH, FIELD_HEIGHT};
    Sprite* field = engine.stage().add<Sprite>();
    AppContext& app = AppContext::singleton();
    std::unique_ptr<UserDataController> user;
    MusicController music;
    std::unique_ptr<FarmingContext> context;
};
