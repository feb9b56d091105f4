#pragma once
// A frame animation: an image that shows its frames one after another at a frame rate once a
// juggler advances it. Each pass through the last frame sends "complete".

#include <memory>
#include <vector>

#include "platform/display/Animatable.h"
#include "platform/display/Image.h"

class MovieClip : public Image, public Animatable {
public:
    MovieClip(std::vector<std::shared_ptr<Texture>> frames, float fps = 12);

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    // Back to the first frame, not playing.
    void stop();
    bool isPlaying() const { return playing_; }
    bool loop() const { return loop_; }
    void setLoop(bool v) { loop_ = v; }
    float fps() const { return fps_; }
    void setFps(float fps) { fps_ = fps > 0 ? fps : 1; }
    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }
    // How far the clip is into its current pass, seconds.
    double currentTime() const { return elapsed_; }
    void setCurrentFrame(int frame);
    bool isComplete() const { return !loop_ && current_ == numFrames() - 1 && elapsed_ >= totalTime(); }
    double totalTime() const;
    // One frame shown for its own time instead of one frame's time at the frame rate.
    void setFrameDuration(int frame, double seconds);

    void advanceTime(double seconds) override;

private:
    double frameTime(int frame) const;
    double frameStart(int frame) const;
    int frameAt(double time) const;

    std::vector<std::shared_ptr<Texture>> frames_;
    // Per frame, a time of its own; 0 for the frame rate's. Empty while no frame has one.
    std::vector<double> durations_;
    float fps_;
    int current_ = 0;
    double elapsed_ = 0;  // within the current pass
    bool playing_ = true, loop_ = true;
};
