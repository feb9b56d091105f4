/*
 * Finds places for rectangles by keeping a list of free rectangles that may overlap each other.
 * packInto sorts the requests and feeds them to one MaxRects, whose insert picks a free rectangle
 * by the rule and then has place cut the used area out of the list. pack calls packInto on growing
 * pages until one holds everything, while packTight tries several widths at full height and keeps
 * the best cut page. Sorting works on indices, so places come back in request order.
 */
#include "Packer.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace bake {

namespace {

bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The comparisons are strict, so rectangles that only share an edge do not intersect and may sit
// side by side.
bool intersects(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class MaxRects {
public:
    MaxRects(int width, int height) { free_.push_back({0, 0, width, height}); }

    std::optional<Rect> insert(int w, int h, PackRule rule) {
        Rect best{};
        long bestShort = std::numeric_limits<long>::max(), bestLong = std::numeric_limits<long>::max();
        for (const Rect& f : free_) {
            if (f.w < w || f.h < h) continue;
            long shortSide = std::min(f.w - w, f.h - h), longSide = std::max(f.w - w, f.h - h);
            // Bottom-left reuses the two scores: the bottom edge the rectangle would get comes
            // first, then its left edge, and lower wins in both.
            if (rule == PackRule::bottomLeft) {
                shortSide = f.y + h;
                longSide = f.x;
            }
            if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
                best = {f.x, f.y, w, h};
                bestShort = shortSide;
                bestLong = longSide;
            }
        }
        // The score is still at its starting value, so no free rectangle was large enough, and the
        // free list is left untouched.
        if (bestShort == std::numeric_limits<long>::max()) return std::nullopt;
        place(best);
        return best;
    }

private:
    // Free rectangles overlap, so one placement can cut several. Each one hit leaves up to four
    // strips, full height at the sides and full width above and below. A 4x4 placed in the corner
    // of an empty 16x16 page leaves {4,0,12,16} and {0,4,16,12}.
    void place(const Rect& used) {
        std::vector<Rect> next;
        for (const Rect& f : free_) {
            if (!intersects(f, used)) {
                next.push_back(f);
                continue;
            }
            if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
            if (used.x + used.w < f.x + f.w)
                next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
            if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
            if (used.y + used.h < f.y + f.h)
                next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
        }
        // Drop every free rectangle that another one contains.
        std::vector<Rect> pruned;
        for (std::size_t i = 0; i < next.size(); ++i) {
            bool inside = false;
            for (std::size_t j = 0; j < next.size() && !inside; ++j) {
                if (i == j) continue;
                // Of identical rectangles only the first survives; without the index test they
                // would remove each other and the room would be lost.
                inside = contains(next[j], next[i]) && (next[i] != next[j] || j < i);
            }
            if (!inside) pruned.push_back(next[i]);
        }
        free_ = std::move(pruned);
    }

    std::vector<Rect> free_;
};

}  // namespace

std::optional<std::vector<Rect>> packInto(const std::vector<PackRequest>& requests, int width, int height,
                                          PackRule rule) {
    // Largest first packs tightest; the order among equals stays that of the requests.
    std::vector<std::size_t> order(requests.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const PackRequest &ra = requests[a], &rb = requests[b];
        if (rule == PackRule::bottomLeft && ra.h != rb.h) return ra.h > rb.h;  // rows of like heights
        const int sideA = std::max(ra.w, ra.h), sideB = std::max(rb.w, rb.h);
        if (sideA != sideB) return sideA > sideB;
        return ra.w * ra.h > rb.w * rb.h;
    });
    MaxRects bin(width, height);
    std::vector<Rect> places(requests.size());
    for (std::size_t i : order) {
        const PackRequest& r = requests[i];
        if (r.w <= 0 || r.h <= 0) {
            // An empty request gets an empty place at the origin and takes no room, so the result
            // still has one entry per request.
            places[i] = {0, 0, 0, 0};
            continue;
        }
        auto placed = bin.insert(r.w, r.h, rule);
        if (!placed) return std::nullopt;
        places[i] = *placed;
    }
    return places;
}

std::optional<PackResult> pack(const std::vector<PackRequest>& requests, int maxSize, int minSize) {
    long area = 0;
    int widest = 1, tallest = 1;
    for (const PackRequest& r : requests) {
        area += static_cast<long>(r.w) * r.h;
        widest = std::max(widest, r.w);
        tallest = std::max(tallest, r.h);
    }
    if (widest > maxSize || tallest > maxSize) return std::nullopt;
    // The sides double until the largest request fits and the area suffices. From 16, a widest of
    // 20 gives 32x16, and an area of 600 then makes it 32x32.
    int width = minSize, height = minSize;
    while (width < widest) width *= 2;
    while (height < tallest) height *= 2;
    while (static_cast<long>(width) * height < area) (width <= height ? width : height) *= 2;
    for (;;) {
        // The page has outgrown the limit, so the clamped size is the last try and ends the loop
        // either way.
        if (width > maxSize || height > maxSize) {
            width = std::min(width, maxSize);
            height = std::min(height, maxSize);
            auto places = packInto(requests, width, height);
            if (!places) return std::nullopt;
            return PackResult{width, height, std::move(*places)};
        }
        if (auto places = packInto(requests, width, height))
            return PackResult{width, height, std::move(*places)};
        (width <= height ? width : height) *= 2;
    }
}

std::optional<PackResult> packTight(const std::vector<PackRequest>& requests, int maxSize) {
    std::optional<PackResult> best;
    for (int width = 16; width <= maxSize; width *= 2) {
        auto places = packInto(requests, width, maxSize, PackRule::bottomLeft);
        if (!places) continue;
        int height = 1;
        for (const Rect& r : *places) height = std::max(height, r.y + r.h);
        // The longer side decides, then the area, and a tie keeps the narrower page found earlier.
        // Three 16x16 requests give 16x48, 32x32 and 64x16, so 32x32 wins.
        const auto worse = [&](const PackResult& than) {
            const int side = std::max(width, height), bestSide = std::max(than.width, than.height);
            return side > bestSide || (side == bestSide && width * height >= than.width * than.height);
        };
        if (!best || !worse(*best)) best = PackResult{width, height, std::move(*places)};
    }
    return best;
}

}  // namespace bake
