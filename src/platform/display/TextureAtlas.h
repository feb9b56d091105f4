#pragma once
// Named regions of one texture, read from an atlas descriptor:
//     <TextureAtlas imagePath="x.png"><SubTexture name="a" x="" y="" width="" height=""
//         frameX="" frameY="" frameWidth="" frameHeight=""/></TextureAtlas>
// Positions are pixels of the picture; the frame attributes describe trimmed margins.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.h"

class TextureAtlas {
public:
    // None when the descriptor cannot be read.
    static std::shared_ptr<TextureAtlas> fromXml(const std::shared_ptr<Texture>& texture,
                                                 std::string_view xml, std::string* why = nullptr);

    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // Every entry whose name begins with prefix, in the order of their names.
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix = {}) const;
    std::vector<std::string> getNames(std::string_view prefix = {}) const;
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    std::shared_ptr<Texture> texture_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> entries_;
};
