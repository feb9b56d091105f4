#pragma once
// The block materials by id, with their settings from the configuration, and the making of a
// block from a material id and a model id.

#include <array>
#include <memory>
#include <optional>
#include <string_view>

class Block;
class ISiegeContext;

class BlockFactory {
public:
    BlockFactory() = delete;
    static constexpr int BRICK = 1, GLASS = 5, ICE = 6, STEEL = 8, ROCK = 9, WOOD = 10, STRAW = 11;

    struct Row {
        int id;
        std::string_view name;
        double dynamicFriction, staticFriction, damageMultiplier, collisionThreshold;
    };
    // Not-a-number: the material's default.
    static constexpr double NONE = __builtin_nan("");
    static constexpr std::array<Row, 7> TABLE{{
        {BRICK, "brick", NONE, NONE, 1, 8},
        {GLASS, "glass", NONE, NONE, 1, 8},
        {ICE, "ice", 0.01, 0.03, 1, 8},
        {STEEL, "steel", NONE, NONE, 1, 8},
        {ROCK, "stone", NONE, NONE, 1, 8},
        {WOOD, "wood", NONE, NONE, 1, 8},
        {STRAW, "straw", NONE, NONE, 1, 1},
    }};

    // None, with an error, for a material id the table lacks; throws for an unknown model id.
    static std::unique_ptr<Block> generate(int materialId, int modelId, ISiegeContext& context);
    static std::optional<std::string_view> getMaterialName(int id);
};
