#pragma once
// The desktop window the stage lives in. The stage keeps its size and is scaled into the
// window, which may be resized. The mouse is a finger; Ctrl-drag and the wheel make the
// two-finger pinch (the wheel scrolls a list first); Esc is the back key; real touches work.

#include <string>

class Stage;

struct WindowSettings {
    int stageWidth = 1280;
    int stageHeight = 960;
    std::string title = "Tarvolin 2";
    bool hidden = false;  // no window on screen: pictures only, for tests and tools
};

// What the host's events meant for the application, besides the input sent to the stage.
struct HostEvents {
    bool quit = false;
    bool deactivated = false;
    bool activated = false;
    bool deviceReset = false;
    bool resized = false;
};

class Window {
public:
    // SDL's video and events; reports why when there is no way to show anything.
    static bool initVideo(std::string* why);
    static void shutdown();

    bool open(const WindowSettings& settings, std::string* why);
    void close();
    bool isOpen() const { return window_ != nullptr; }
    bool minimized() const { return minimized_; }

    // Takes every waiting event; while minimised it waits for one instead of spinning.
    HostEvents pump(Stage& stage);
    // Sleeps until the next frame is due at fps, so frames are paced even without vsync.
    void pace(int fps);

    // The clipboard, for pasting into text inputs.
    static std::string clipboardText();
    // Native text entry (an on-screen keyboard where there is one).
    static void startTextInput();
    static void stopTextInput();

    // Pretends the GPU device was reset, as a driver does when it loses its context.
    static void simulateDeviceReset();

    void* sdlWindow() const { return window_; }

private:
    // While the stage is turned, the window shows it upright.
    void followOrientation(Stage& stage);
    // A point of the window's picture, in the stage's coordinates.
    void toStage(const Stage& stage, float& x, float& y) const;
    void handleMouse(Stage& stage, const void* event);
    void handleFinger(Stage& stage, const void* event);
    void simulatePinch(Stage& stage, float x, float y, float delta);
    void updateCursor(Stage& stage, float x, float y);

    void* window_ = nullptr;
    WindowSettings settings_;
    bool minimized_ = false;
    bool mouseDown_ = false;
    bool mirrorTouch_ = false;  // Ctrl held: a second finger mirrored about the stage's centre
    bool handCursor_ = false;
    int turn_ = 0;
    double lastFrameMs_ = 0;
};
