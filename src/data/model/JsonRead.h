#pragma once
// Typed readers for values that come from files and the wire. Each takes a key only when its
// value has a fitting type, and clamps numbers into the field's range, so that any content
// gives either the value or the caller's default, never an exception or an overflow.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace JsonRead {

using nlohmann::json;

// The value under the key, or none when the object lacks it, holds null or is no object.
const json* find(const json& object, std::string_view key);
bool has(const json& object, std::string_view key);

// A number cut toward zero and held within [lo, hi]; none for anything but a number.
std::optional<std::int64_t> toInt64(const json& value,
                                    std::int64_t lo = std::numeric_limits<std::int64_t>::min(),
                                    std::int64_t hi = std::numeric_limits<std::int64_t>::max());
// A whole number that fits [lo, hi] exactly: for ids, where a clamped value would name another thing.
std::optional<std::int64_t> toExactInt(const json& value, std::int64_t lo, std::int64_t hi);
std::optional<int> toInt(const json& value);
std::optional<double> toFiniteDouble(const json& value);

int readInt(const json& object, std::string_view key, int fallback, int lo = std::numeric_limits<int>::min(),
            int hi = std::numeric_limits<int>::max());
std::int64_t readInt64(const json& object, std::string_view key, std::int64_t fallback);
std::uint32_t readUInt32(const json& object, std::string_view key, std::uint32_t fallback);
double readDouble(const json& object, std::string_view key, double fallback);
bool readBool(const json& object, std::string_view key, bool fallback);
std::string readString(const json& object, std::string_view key, std::string fallback);
std::optional<std::string> readOptionalString(const json& object, std::string_view key);
// The whole numbers of a list, cut toward zero and clamped to int; other elements are skipped.
std::optional<std::vector<int>> readIntList(const json& object, std::string_view key);

// Parses without throwing: none for text that is not JSON (cut short, invalid UTF-8, a number
// beyond any double).
std::optional<json> parse(std::string_view text);
// True when no value lies deeper than maxDepth; counts without recursion, so any depth is safe.
bool depthWithin(const json& value, std::size_t maxDepth);

// Saturating arithmetic for balances and sums, which stop at the limits of int.
int addClamped(int a, std::int64_t b);

}  // namespace JsonRead
