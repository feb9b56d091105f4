/*
 * Builds one atlas page in three passes: cut the clear margins off every entry, pack the remaining
 * sizes, then draw each picture and write its XML element. The arrays for kept areas, cut pixels
 * and packed places all share the index of the entries, so only a separate order list is sorted
 * and the arrays stay aligned.
 */
#include "Atlas.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <pugixml.hpp>

#include "Error.h"
#include "Packer.h"

namespace bake {

AtlasPage buildAtlas(const std::string& name, const std::string& label, std::vector<AtlasEntry> entries,
                     int maxSize) {
    std::set<std::string> names;
    // Names are checked before any pixel work; unique names also leave the later sort no ties, so
    // the XML order is fully determined.
    for (const AtlasEntry& entry : entries)
        if (!names.insert(entry.name).second) fail(label, "two entries are named '{}'", entry.name);

    // Trim, remembering where the kept pixels sat in the original frame.
    std::vector<Rect> kept(entries.size());
    std::vector<Image> pixels(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Image& image = entries[i].image;
        Rect full{0, 0, image.width, image.height};
        Rect keep = full;
        if (entries[i].trim) {
            keep = opaqueBounds(image);
            if (keep.w == 0) keep = {0, 0, 1, 1};  // a clear picture keeps one clear pixel
        }
        kept[i] = keep;
        pixels[i] = keep == full ? image : crop(image, keep);
    }

    std::vector<PackRequest> requests;
    requests.reserve(pixels.size());
    // A 60x40 picture asks for a 62x42 cell. Drawn one pixel in from the cell's corner, it leaves
    // a ring one pixel wide for its repeated border.
    for (const Image& image : pixels)
        requests.push_back({image.width + kAtlasPadding, image.height + kAtlasPadding});
    // The half padding on the outer sides keeps extruded pixels on the page.
    auto packed = pack(requests, maxSize);
    if (!packed) fail(label, "the entries do not fit one {}x{} page", maxSize, maxSize);

    AtlasPage page;
    page.image = Image(packed->width, packed->height);
    pugi::xml_document doc;
    auto root = doc.append_child("TextureAtlas");
    root.append_attribute("imagePath") = (name + ".png").c_str();

    // Entries are listed by name so the file reads the same whatever the packing order.
    std::vector<std::size_t> order(entries.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](auto a, auto b) { return entries[a].name < entries[b].name; });
    for (std::size_t i : order) {
        const Rect cell = packed->places[i];
        // A cell at (0, 0) puts the picture at (1, 1), so the extruded border falls on column 0
        // and row 0, still on the page.
        const int x = cell.x + kAtlasPadding / 2, y = cell.y + kAtlasPadding / 2;
        blit(page.image, pixels[i], x, y);
        extrude(page.image, {x, y, pixels[i].width, pixels[i].height});

        auto sub = root.append_child("SubTexture");
        sub.append_attribute("name") = entries[i].name.c_str();
        sub.append_attribute("x") = x;
        sub.append_attribute("y") = y;
        sub.append_attribute("width") = pixels[i].width;
        sub.append_attribute("height") = pixels[i].height;
        const Image& original = entries[i].image;
        // Frame attributes are written only if something was cut. A 100x80 picture whose kept part
        // starts at (10, 5) gets frameX -10, frameY -5, frameWidth 100 and frameHeight 80: the
        // offsets are negative because the frame starts before the kept pixels.
        if (kept[i] != Rect{0, 0, original.width, original.height}) {
            sub.append_attribute("frameX") = -kept[i].x;
            sub.append_attribute("frameY") = -kept[i].y;
            sub.append_attribute("frameWidth") = original.width;
            sub.append_attribute("frameHeight") = original.height;
        }
    }
    std::ostringstream xml;
    doc.save(xml, "  ", pugi::format_default, pugi::encoding_utf8);
    page.xml = std::move(xml).str();
    return page;
}

}  // namespace bake
