#pragma once
// A stage for the UI kit's tests and pictures: the real theme atlas and font, a display engine of
// its own whose scheduler is the application's UI scheduler, a manual clock, and taps through
// the real hit test. Every logged error not announced with expectError is kept in `errors`.

#include <gtest/gtest.h>
#include "support/Gpu.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AdvancedAssetsManager.h"
#include "global/AppContext.h"
#include "global/Log.h"
#include "platform/core/FrameTasks.h"
#include "platform/core/Graveyard.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/TextField.h"
#include "platform/host/Clock.h"
#include "platform/host/Files.h"
#include "platform/host/Gpu.h"
#include "platform/host/Window.h"
#include "ui/skin/UISkin.h"

class UiStage {
public:
    static constexpr double FRAME = 1.0 / 60;

    // The GPU must be open. The assets are loaded once per GPU session.
    explicit UiStage(int width = 1280, int height = 960) : engine_(width, height) {
        Clock::useManual(1.7e12);
        Files::setAppDir(TARVOLIN_TEST_APP_DIR);
        AssetManager::setRoot(TARVOLIN_TEST_APP_DIR);
        auto& c = AppContext::singleton();
        c.stage = &engine_.stage();
        c.uiJuggler = &engine_.juggler();
        c.setScaleFactor(static_cast<float>(width) / 1280.0f);
        assets_.init(1.0f / c.scaleFactor(), {}, {"assets/main/"});
        for (int i = 0; i < 2000 && !assets_.assetsReady(); ++i) {
            FrameTasks::run();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        c.assets = &assets_;
        theme_ =
            std::make_unique<UISkin>(engine_.stage(), assets_.getTextureAtlas("atlas_main"), c.scaleFactor());
        Log::addErrorListener(
            [this](const LoggedError& e) {
                for (auto it = expected_.begin(); it != expected_.end(); ++it) {
                    if (e.message.find(*it) != std::string::npos) {
                        expected_.erase(it);
                        return;
                    }
                }
                errors.push_back(e.message);
            },
            life_.guard());
    }
    ~UiStage() {
        engine_.stage().removeChildren(0, -1, true);
        Graveyard::empty();
        auto& c = AppContext::singleton();
        c.stage = nullptr;
        c.uiJuggler = nullptr;
        c.assets = nullptr;
        c.scrCtrl = nullptr;
        c.userDataCtrl = nullptr;
        c.help = nullptr;
        c.interscreenData = nullptr;
        c.setScaleFactor(1);
        Clock::useSystem();
    }

    Stage& stage() { return engine_.stage(); }
    Juggler& juggler() { return engine_.juggler(); }
    AdvancedAssetsManager& assets() { return assets_; }
    float s() const { return AppContext::singleton().scaleFactor(); }

    // Frames of 1/60 s: the scheduler, the frame event, frame tasks, then the frame's dead.
    void wait(double seconds) {
        const int n = static_cast<int>(std::lround(seconds / FRAME));
        for (int i = 0; i < n; ++i) frame(FRAME);
    }
    void frame(double dt) {
        Clock::advance(dt * 1000);
        engine_.advanceTime(dt);
        FrameTasks::run();
        Graveyard::empty();
    }

    void down(float x, float y) { stage().touch(1, TouchPhase::began, x, y, now()); }
    void move(float x, float y) { stage().touch(1, TouchPhase::moved, x, y, now()); }
    void up(float x, float y) { stage().touch(1, TouchPhase::ended, x, y, now()); }
    void tap(float x, float y) {
        down(x, y);
        up(x, y);
        Graveyard::empty();
    }
    // The centre of an object on the stage.
    void tap(const DisplayObject& o) {
        const Rect b = o.getBounds(nullptr);
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    void back() { stage().key(EventType::KEY_DOWN, Key::back); }

    void expectError(std::string text) { expected_.push_back(std::move(text)); }
    std::vector<std::string> errors;

    // Every text shown on the stage, in display order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        collect(&const_cast<UiStage*>(this)->stage(), out);
        return out;
    }

    bool shows(const std::string& text) const {
        const auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    void savePicture(const std::filesystem::path& file) {
        Stage& st = stage();
        RenderTexture rt(st.stageWidth(), st.stageHeight());
        rt.clear(st.color(), 1);
        rt.draw(st, st.transformationMatrix());
        const auto png = rt.readPixels().encodePng();
        std::filesystem::create_directories(file.parent_path());
        if (FILE* f = std::fopen(file.c_str(), "wb")) {
            std::fwrite(png.data(), 1, png.size(), f);
            std::fclose(f);
        }
    }

private:
    static double now() { return Clock::nowMs() / 1000; }
    static void collect(DisplayObject* o, std::vector<std::string>& out) {
        if (!o->visible() || o->alpha() <= 0) return;
        if (auto* t = dynamic_cast<TextField*>(o); t && !t->text().empty()) out.push_back(t->text());
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
            for (const auto& child : c->children()) collect(child.get(), out);
    }

    DisplayEngine engine_;
    AdvancedAssetsManager assets_;
    std::unique_ptr<UISkin> theme_;
    std::vector<std::string> expected_;
    Lifetime life_;
};

// A GPU session per suite and a fresh UI stage per test.
class UiTest : public GpuTest {
protected:
    void TearDown() override { EXPECT_TRUE(ui->errors.empty()) << ui->errors.front(); }

    std::unique_ptr<UiStage> ui = std::make_unique<UiStage>();
};
