#include "platform/display/MovieClip.h"

#include <cmath>

MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> frames, float fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)), fps_(fps > 0 ? fps : 1) {}

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(int frame) {
    if (frames_.empty()) return;
    current_ = std::clamp(frame, 0, numFrames() - 1);
    elapsed_ = current_ / static_cast<double>(fps_);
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
            elapsed_ = std::fmod(elapsed_, total);
        } else {
            elapsed_ = total;
        }
    }
    const int frame = std::min(numFrames() - 1, static_cast<int>(elapsed_ * fps_));
    if (frame != current_ || completed) {
        current_ = loop_ || !completed ? frame : numFrames() - 1;
        setTexture(frames_[current_]);
    }
    if (completed) {
        auto keep = self();
        dispatchEventWith(EventType::COMPLETE);
    }
}
