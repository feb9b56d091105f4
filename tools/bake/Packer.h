#pragma once
// Places rectangles on a page without overlap (maximal free rectangles, best short side fit),
// growing the page in powers of two up to a limit.

#include <optional>
#include <vector>

#include "Image.h"

namespace bake {

struct PackRequest {
    int w = 0, h = 0;
};

struct PackResult {
    int width = 0, height = 0;
    std::vector<Rect> places;  // one per request, in request order
};

// Each rectangle is placed as given; callers add their own padding to the sizes. Returns nothing
// when the rectangles cannot share one page of maxSize x maxSize.
std::optional<PackResult> pack(const std::vector<PackRequest>& requests, int maxSize, int minSize = 16);

enum class PackRule {
    bestShortSide,  // tightest fit anywhere: dense pages
    bottomLeft,     // topmost, then leftmost: fills rows from the top, for pages cut to height
};

// Packs into a page of exactly this size, or fails.
std::optional<std::vector<Rect>> packInto(const std::vector<PackRequest>& requests, int width, int height,
                                          PackRule rule = PackRule::bestShortSide);

// Packs into the narrowest power-of-two width that keeps the page about square, cutting the
// height to what is used.
std::optional<PackResult> packTight(const std::vector<PackRequest>& requests, int maxSize);

}  // namespace bake
