#pragma once
// A font made in code for tests: every printable ASCII character is a 10 x 20 box with an
// advance of 12, on a page of white pixels. Give it a page of at least 10 x 20 to draw with it:
// texture coordinates beyond the page are not drawn.

#include <memory>

#include "platform/display/BitmapFont.h"

inline std::shared_ptr<BitmapFont> makeTestFont(std::shared_ptr<Texture> page) {
    std::string xml = R"(<font><info face="Test" size="20"/><common lineHeight="24" base="18"/><chars>)";
    for (int c = 32; c < 127; ++c)
        xml += "<char id=\"" + std::to_string(c) +
               "\" x=\"0\" y=\"0\" width=\"10\" height=\"20\" xoffset=\"1\" yoffset=\"2\" xadvance=\"12\"/>";
    xml += "</chars></font>";
    return BitmapFont::fromXml(xml, std::move(page));
}
