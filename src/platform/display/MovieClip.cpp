/*
 * Steps an image through its frames by elapsed time: advanceTime() adds the step to elapsed_,
 * frameAt() turns the sum into a frame, and that frame's texture goes onto the image. elapsed_ and
 * current_ describe one position twice, so code that moves one has to bring the other along. Frame
 * times come from fps_ until some frame gets a time of its own, and are summed through durations_
 * after that.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <cmath>

MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> frames, float fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)), fps_(fps > 0 ? fps : 1) {}

double MovieClip::frameTime(int frame) const {
    const double own = durations_.empty() ? 0 : durations_[static_cast<std::size_t>(frame)];
    return own > 0 ? own : 1 / static_cast<double>(fps_);
}

double MovieClip::frameStart(int frame) const {
    if (durations_.empty()) return frame / static_cast<double>(fps_);
    double t = 0;
    for (int f = 0; f < frame; ++f) t += frameTime(f);
    return t;
}

int MovieClip::frameAt(double time) const {
    if (durations_.empty()) return std::min(numFrames() - 1, static_cast<int>(time * fps_));
    double end = 0;
    for (int f = 0; f < numFrames(); ++f) {
        end += frameTime(f);
        if (time < end) return f;
    }
    return numFrames() - 1;
}

double MovieClip::totalTime() const { return frameStart(numFrames()); }

void MovieClip::setFrameDuration(int frame, double seconds) {
    if (frame < 0 || frame >= numFrames()) return;
    const double before = frameStart(current_);
    // Measured before durations_ changes, so the clip stays as far into its current frame as it
    // was. At 10 fps and 0.25 s, giving frame 0 a time of 0.5 s moves the start of frame 2 from
    // 0.2 to 0.6 and elapsed_ to 0.65.
    const double into = elapsed_ - before;
    if (durations_.empty()) durations_.assign(frames_.size(), 0);
    durations_[static_cast<std::size_t>(frame)] = seconds > 0 ? seconds : 0;
    elapsed_ = frameStart(current_) + std::min(into, frameTime(current_));
}

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(int frame) {
    if (frames_.empty()) return;
    current_ = std::clamp(frame, 0, numFrames() - 1);
    elapsed_ = frameStart(current_);
    setTexture(frames_[current_]);
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || frames_.empty() || seconds <= 0) return;
    const double total = totalTime();
    if (!loop_ && elapsed_ >= total) return;
    elapsed_ += seconds;
    bool completed = false;
    if (elapsed_ >= total) {
        completed = true;
        if (loop_) {
            // A step may span several passes: with a total of 2 s, 6.5 s leaves 0.5 s, and
            // COMPLETE is still sent once.
            elapsed_ = std::fmod(elapsed_, total);
        } else {
            elapsed_ = total;
        }
    }
    const int frame = frameAt(elapsed_);
    if (frame != current_ || completed) {
        current_ = loop_ || !completed ? frame : numFrames() - 1;
        setTexture(frames_[current_]);
    }
    if (completed) {
        // Holds the clip while listeners run, as one of them may drop the last other reference to
        // it.
        auto keep = self();
        dispatchEventWith(EventType::COMPLETE);
    }
}
