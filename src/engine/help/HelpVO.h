#pragma once
// One help tip: its stored id and its pages, each a text with an optional picture and the
// width of its popup in percent of the screen (none: the popup's default width).

#include <optional>
#include <string>
#include <vector>

struct HelpPageVO {
    HelpPageVO(std::string text, std::optional<std::string> imageName = std::nullopt,
               std::optional<float> widthPercentOfScreen = std::nullopt)
        : text(std::move(text)),
          imageName(std::move(imageName)),
          widthPercentOfScreen(widthPercentOfScreen) {}
    std::string text;
    std::optional<std::string> imageName;
    std::optional<float> widthPercentOfScreen;
};

struct HelpVO {
    int tipId;
    std::vector<HelpPageVO> pages;

    std::string toString() const {
        std::string content = "[";
        for (std::size_t i = 0; i < pages.size(); ++i) content += (i ? "," : "") + pages[i].text;
        return "[HelpVO id=" + std::to_string(tipId) + " content=" + content + "]]";
    }
};
