#pragma once
// An axis-aligned box given by its edges, as the world and the level use for their limits.
// Width and height are worked out again only when an edge has moved since they were last read.

#include <cmath>
#include <string>

class Bounds final {
public:
    constexpr Bounds(double x1 = 0, double x2 = 0, double y1 = 0, double y2 = 0)
        : x1_(x1), x2_(x2), y1_(y1), y2_(y2) {}

    double x1() const { return x1_; }
    double x2() const { return x2_; }
    double y1() const { return y1_; }
    double y2() const { return y2_; }
    void setX1(double v) { set(x1_, v); }
    void setX2(double v) { set(x2_, v); }
    void setY1(double v) { set(y1_, v); }
    void setY2(double v) { set(y2_, v); }

    double width() const {
        update();
        return width_;
    }
    double height() const {
        update();
        return height_;
    }

    void copyFrom(const Bounds& other);
    Bounds clone() const { return Bounds(x1_, x2_, y1_, y2_); }
    // "x1:x2xy1:y2".
    std::string toString() const;

private:
    void set(double& edge, double v) {
        edge = v;
        changed_ = true;
    }
    void update() const;

    double x1_, x2_, y1_, y2_;
    mutable double width_ = 0;
    mutable double height_ = 0;
    mutable bool changed_ = true;
};
