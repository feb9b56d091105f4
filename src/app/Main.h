#pragma once
// The native root: opens the window and the GPU, makes the display framework with the display
// root on its stage, and runs the frames: input, network, sound, tweens, drawing, presenting.
// It also lives through deactivation, activation and a lost GPU context.

#include <memory>
#include <string>

#include "app/Settings.h"
#include "platform/core/Lifetime.h"

class DisplayEngine;
class DisplayRoot;
class Window;
class AppStart;
class Sprite;
class LostContextHandler;
class NativePicture;

class Main {
public:
    static inline bool iOS = false;
    static inline bool ANALYTICS_INITED = false;

    explicit Main(Settings settings);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // Opens everything and builds the display root; why says what stood in the way.
    bool start(std::string* why);
    // Runs frames until the window is closed; the exit code.
    int run();
    // One native frame of the given real time.
    void frame(double seconds, bool draw = true);
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    void onDeactivated();
    void onActivated();
    // The GPU context was created again after it had been lost.
    void onContextCreated();

    bool rendering() const;
    DisplayEngine& engine() { return *engine_; }
    DisplayRoot& root() { return *root_; }
    const Settings& settings() const { return settings_; }
    Window& window() { return *window_; }

private:
    void initRenderer();
    void stopRenderer();
    void resumeRenderer();
    void drawNativePictures();

    Settings settings_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<AppStart> appStart_;
    std::unique_ptr<DisplayEngine> engine_;
    std::unique_ptr<LostContextHandler> lostContextHandler_;
    DisplayRoot* root_ = nullptr;
    std::shared_ptr<Sprite> nativeLayer_;  // pictures above the GPU layer
    std::shared_ptr<NativePicture> splashScr_;
    std::shared_ptr<NativePicture> resumeSplash_;
    bool quit_ = false;
    int errorListener_ = 0;
    Lifetime life_;
};
