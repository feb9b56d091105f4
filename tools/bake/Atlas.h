#pragma once
// Texture atlases: many named pictures on one page, described by an XML list of sub-textures.

#include <string>
#include <vector>

#include "Image.h"

namespace bake {

struct AtlasEntry {
    std::string name;
    Image image;
    bool trim = true;  // cut away clear margins, recording the original frame
};

struct AtlasPage {
    Image image;
    std::string xml;
};

// Space between entries on the page; each entry's border is repeated into the first pixel of it.
inline constexpr int kAtlasPadding = 2;
inline constexpr int kAtlasMaxSize = 2048;

// The page picture is called NAME.png. Throws BakeError, prefixed with `label`, on duplicate names
// or when the entries do not fit one page.
AtlasPage buildAtlas(const std::string& name, const std::string& label, std::vector<AtlasEntry> entries,
                     int maxSize = kAtlasMaxSize);

}  // namespace bake
