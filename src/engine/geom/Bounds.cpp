/*
 * Copies and prints the box, and recomputes its cached size when changed_ is set.
 */
#include "engine/geom/Bounds.h"

#include <fmt/format.h>

void Bounds::copyFrom(const Bounds& other) {
    x1_ = other.x1_;
    x2_ = other.x2_;
    y1_ = other.y1_;
    y2_ = other.y2_;
    changed_ = true;
}

std::string Bounds::toString() const { return fmt::format("{}:{}x{}:{}", x1_, x2_, y1_, y2_); }

void Bounds::update() const {
    if (!changed_) return;
    // Edges may come in either order: x1 5 and x2 2 give a width of 3.
    width_ = std::abs(x2_ - x1_);
    height_ = std::abs(y2_ - y1_);
    changed_ = false;
}
