/*
 * Advances one application's juggler and stage, and draws the stage between the painter's begin
 * and end, clearing the target first if a GPU is open.
 */
#include "platform/display/DisplayEngine.h"

namespace {
DisplayEngine* running = nullptr;
}

DisplayEngine::DisplayEngine(int w, int h) : stage_(std::make_shared<Stage>(w, h)) { running = this; }

DisplayEngine::~DisplayEngine() {
    juggler_.purge();
    stage_->dispose();
    // A later engine may have taken this place and must then stay current.
    if (running == this) running = nullptr;
}

DisplayEngine* DisplayEngine::current() { return running; }

void DisplayEngine::advanceTime(double seconds) {
    juggler_.advanceTime(seconds);
    DisplayObject::broadcastEnterFrame(*stage_, seconds);
}

void DisplayEngine::render() {
    const int w = stage_->stageWidth(), h = stage_->stageHeight();
    if (Gpu::isOpen()) Gpu::get().clear(stage_->color(), 1);
    painter_.begin(w, h);
    stage_->render(painter_, stage_->transformationMatrix(), stage_->alpha());
    painter_.end();
}
