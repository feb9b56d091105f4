/*
 * Small value types whose operations return new values and leave their operands alone. Matrices
 * chain with then() in the order they apply, and boxes are carried through a matrix by their
 * corners, giving an upright box again.
 */
#pragma once
// Points, rectangles and 2D affine matrices of the display list.

#include <algorithm>
#include <cmath>
#include <string>

struct Point {
    float x = 0;
    float y = 0;
    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    Point operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Point&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float left() const { return x; }
    float top() const { return y; }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    // Left and top edges are inside, right and bottom outside, so of two boxes that share an edge
    // only one claims a point on it.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const Rect&) const = default;

    Rect intersection(const Rect& o) const {
        const float l = std::max(x, o.x), t = std::max(y, o.y);
        const float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Boxes that merely touch do not overlap.
        if (r <= l || b <= t) return {l, t, 0, 0};
        return {l, t, r - l, b - t};
    }
    Rect united(const Rect& o) const {
        // An empty box adds nothing, so its position does not stretch the result.
        if (empty()) return o;
        if (o.empty()) return *this;
        const float l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
};

struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point transform(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this, then other: other * this in the usual notation.
    Matrix then(const Matrix& o) const {
        // Order matters: scaling by 2 then moving by 10 takes x 3 to 16, the other way round to
        // 26.
        return {a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
                c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
    }
    Matrix inverted() const {
        const float det = a * d - b * c;
        // A matrix that flattens, such as one with a scale of 0, has no inverse; the identity is
        // returned instead.
        if (det == 0) return {};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // The bounds of a rectangle after the transform.
    Rect transformRect(const Rect& r) const {
        // After a rotation any corner can be the outermost, so all four are compared; a 10 by 20
        // box turned a quarter becomes 20 by 10.
        const Point p[4] = {transform({r.x, r.y}), transform({r.right(), r.y}), transform({r.x, r.bottom()}),
                            transform({r.right(), r.bottom()})};
        float l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const Point& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};
