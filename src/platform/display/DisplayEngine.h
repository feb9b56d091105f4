#pragma once
// The display framework of one application: its stage, the global tween scheduler, and the
// frame step that advances them and draws the stage.

#include <memory>

#include "platform/display/Juggler.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

class DisplayEngine {
public:
    DisplayEngine(int stageWidth, int stageHeight);
    ~DisplayEngine();
    DisplayEngine(const DisplayEngine&) = delete;
    DisplayEngine& operator=(const DisplayEngine&) = delete;

    // The engine of the running application.
    static DisplayEngine* current();

    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
    Juggler& juggler() { return juggler_; }
    Painter& painter() { return painter_; }

    bool started() const { return started_; }
    void start() { started_ = true; }
    void stop() { started_ = false; }

    // One frame's time, in seconds: the juggler first, then the frame event of the stage's objects.
    void advanceTime(double seconds);
    // Draws the stage onto the current GPU target.
    void render();

    int frameRate() const { return frameRate_; }
    void setFrameRate(int fps) { frameRate_ = fps > 0 ? fps : 60; }

private:
    std::shared_ptr<Stage> stage_;
    Juggler juggler_;
    Painter painter_;
    bool started_ = false;
    int frameRate_ = 60;
};
