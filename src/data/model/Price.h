#pragma once
// An amount in the game's two currencies. A purchase pays the bananas when the banana part is
// above 0, else the gems; the shop hands over prices that hold one currency.

#include <nlohmann/json.hpp>

struct Price {
    int bananas = 0;
    int gems = 0;

    Price() = default;
    Price(int bananas_, int gems_ = 0) : bananas(bananas_), gems(gems_) {}

    // The configuration's form {"bananas", "gem"}; each part only when present, whole numbers.
    static Price fromVO(const nlohmann::json& object);
    bool operator==(const Price&) const = default;
};
