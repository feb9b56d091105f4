/*
 * Builds a map of named sub-textures from an atlas descriptor and answers lookups from it. The
 * parsing is done once, in fromXml; later calls only read the map. Its sorted keys let getTextures
 * and getNames treat a prefix as one consecutive run, so both return matching entries in the same
 * order.
 */
#include "platform/display/TextureAtlas.h"

#include <pugixml.hpp>

std::shared_ptr<TextureAtlas> TextureAtlas::fromXml(const std::shared_ptr<Texture>& texture,
                                                    std::string_view xml, std::string* why) {
    pugi::xml_document doc;
    const auto parsed = doc.load_buffer(xml.data(), xml.size());
    const pugi::xml_node root = doc.child("TextureAtlas");
    // The texture has to be checked before its scale is read below. A missing texture is reported
    // ahead of a parse error, and a parse error ahead of a missing root.
    if (!parsed || !root || !texture) {
        if (why) *why = !texture ? "no picture" : parsed ? "no <TextureAtlas> element" : parsed.description();
        return nullptr;
    }
    auto atlas = std::make_shared<TextureAtlas>();
    atlas->texture_ = texture;
    const float s = texture->scale();
    for (pugi::xml_node e : root.children("SubTexture")) {
        // Pixels become points here: x="100" at scale 2 gives 50. An absent attribute reads as 0.
        const Rect region{e.attribute("x").as_float() / s, e.attribute("y").as_float() / s,
                          e.attribute("width").as_float() / s, e.attribute("height").as_float() / s};
        std::optional<Rect> frame;
        if (e.attribute("frameWidth")) {
            frame = Rect{e.attribute("frameX").as_float() / s, e.attribute("frameY").as_float() / s,
                         e.attribute("frameWidth").as_float() / s, e.attribute("frameHeight").as_float() / s};
        }
        // A repeated name replaces the earlier entry.
        atlas->entries_[e.attribute("name").as_string()] = Texture::fromTexture(texture, region, frame);
    }
    return atlas;
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    // Starts at the first key not below the prefix and stops at the first that lacks it. Order is
    // by characters, so "a10" comes before "a2"; an empty prefix takes the whole map.
    for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->second);
    return out;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}
