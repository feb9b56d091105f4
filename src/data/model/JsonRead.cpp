#include "data/model/JsonRead.h"

#include <algorithm>
#include <cmath>

namespace JsonRead {

const json* find(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

bool has(const json& object, std::string_view key) { return find(object, key) != nullptr; }

std::optional<std::int64_t> toInt64(const json& value, std::int64_t lo, std::int64_t hi) {
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        return std::clamp(value.get<std::int64_t>(), lo, hi);
    }
    if (value.is_number_unsigned()) {
        const std::uint64_t u = value.get<std::uint64_t>();
        if (hi < 0) return hi;
        return u > static_cast<std::uint64_t>(hi) ? hi : std::max(static_cast<std::int64_t>(u), lo);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (std::isnan(d)) return std::nullopt;
        const double t = std::trunc(d);
        // Compared as doubles first: converting an out-of-range double to an integer is undefined.
        if (t <= static_cast<double>(lo)) return lo;
        if (t >= static_cast<double>(hi)) return hi;
        return static_cast<std::int64_t>(t);
    }
    return std::nullopt;
}

std::optional<std::int64_t> toExactInt(const json& value, std::int64_t lo, std::int64_t hi) {
    if (value.is_number_unsigned()) {
        const std::uint64_t u = value.get<std::uint64_t>();
        if (hi < 0 || u > static_cast<std::uint64_t>(hi)) return std::nullopt;
        const auto v = static_cast<std::int64_t>(u);
        return v < lo ? std::nullopt : std::optional(v);
    }
    if (value.is_number_integer()) {
        const std::int64_t v = value.get<std::int64_t>();
        return v < lo || v > hi ? std::nullopt : std::optional(v);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // Whole and well inside the range of int64 before it is converted.
        if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 4e18) return std::nullopt;
        const auto v = static_cast<std::int64_t>(d);
        return v < lo || v > hi ? std::nullopt : std::optional(v);
    }
    return std::nullopt;
}

std::optional<int> toInt(const json& value) {
    const auto v = toInt64(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!v) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<double> toFiniteDouble(const json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

int readInt(const json& object, std::string_view key, int fallback, int lo, int hi) {
    const json* v = find(object, key);
    if (!v) return fallback;
    const auto n = toInt64(*v, lo, hi);
    return n ? static_cast<int>(*n) : fallback;
}

std::int64_t readInt64(const json& object, std::string_view key, std::int64_t fallback) {
    const json* v = find(object, key);
    if (!v) return fallback;
    return toInt64(*v).value_or(fallback);
}

std::uint32_t readUInt32(const json& object, std::string_view key, std::uint32_t fallback) {
    const json* v = find(object, key);
    if (!v) return fallback;
    const auto n = toInt64(*v, 0, std::numeric_limits<std::uint32_t>::max());
    return n ? static_cast<std::uint32_t>(*n) : fallback;
}

double readDouble(const json& object, std::string_view key, double fallback) {
    const json* v = find(object, key);
    if (!v) return fallback;
    return toFiniteDouble(*v).value_or(fallback);
}

bool readBool(const json& object, std::string_view key, bool fallback) {
    const json* v = find(object, key);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number()) return v->get<double>() != 0;
    return fallback;
}

std::string readString(const json& object, std::string_view key, std::string fallback) {
    const json* v = find(object, key);
    if (!v || !v->is_string()) return fallback;
    return v->get<std::string>();
}

std::optional<std::string> readOptionalString(const json& object, std::string_view key) {
    const json* v = find(object, key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::optional<std::vector<int>> readIntList(const json& object, std::string_view key) {
    const json* v = find(object, key);
    if (!v || !v->is_array()) return std::nullopt;
    std::vector<int> out;
    out.reserve(v->size());
    for (const json& e : *v) {
        if (const auto n = toInt(e)) out.push_back(*n);
    }
    return out;
}

std::optional<json> parse(std::string_view text) {
    json parsed = json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

bool depthWithin(const json& value, std::size_t maxDepth) {
    std::vector<std::pair<const json*, std::size_t>> stack{{&value, 0}};
    while (!stack.empty()) {
        const auto [node, depth] = stack.back();
        stack.pop_back();
        if (!node->is_structured()) continue;
        if (depth >= maxDepth) return false;
        for (const json& child : *node) stack.emplace_back(&child, depth + 1);
    }
    return true;
}

int addClamped(int a, std::int64_t b) {
    const std::int64_t sum =
        static_cast<std::int64_t>(a) + std::clamp<std::int64_t>(b, -(1LL << 40), 1LL << 40);
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace JsonRead
