#include "LevelFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "siege/world/blocks/BlockFactory.h"
#include "siege/world/blocks/BlockModelFactory.h"

namespace {

double number(const nlohmann::json& e, const char* key, const std::string& where, bool required = true) {
    if (!e.contains(key)) {
        if (!required) return 0;
        throw std::runtime_error(where + " has no \"" + key + "\"");
    }
    if (!e[key].is_number()) throw std::runtime_error(where + ": \"" + key + "\" is not a number");
    const double v = e[key];
    if (!std::isfinite(v)) throw std::runtime_error(where + ": \"" + key + "\" is not finite");
    return v;
}

}  // namespace

LevelLists readLevelFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(path + " is not JSON: " + e.what());
    }
    if (!doc.is_object()) throw std::runtime_error(path + " holds no level object");
    LevelLists level;
    level.blocks.emplace();
    level.targets.emplace();
    if (doc.contains("blocks")) {
        if (!doc["blocks"].is_array()) throw std::runtime_error("\"blocks\" is not a list");
        int i = 0;
        for (const auto& e : doc["blocks"]) {
            const std::string where = "block " + std::to_string(i++);
            if (!e.is_object()) throw std::runtime_error(where + " is not an object");
            BlockEntry b{number(e, "x", where), number(e, "y", where), number(e, "r", where, false),
                         static_cast<int>(number(e, "mat", where)),
                         static_cast<int>(number(e, "mdl", where))};
            if (!BlockFactory::getMaterialName(b.mat))
                throw std::runtime_error(where + ": unknown material " + std::to_string(b.mat));
            if (!BlockModelFactory::known(b.mdl))
                throw std::runtime_error(where + ": unknown model " + std::to_string(b.mdl));
            level.blocks->push_back(b);
        }
    }
    if (doc.contains("targets")) {
        if (!doc["targets"].is_array()) throw std::runtime_error("\"targets\" is not a list");
        int i = 0;
        for (const auto& e : doc["targets"]) {
            const std::string where = "target " + std::to_string(i++);
            if (!e.is_object()) throw std::runtime_error(where + " is not an object");
            level.targets->push_back(
                {number(e, "x", where), number(e, "y", where), number(e, "r", where, false)});
        }
    }
    return level;
}
