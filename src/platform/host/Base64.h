#pragma once
// Base64 of RFC 4648 with its standard alphabet and padding, for bytes that must travel as
// text: pictures in a form field, tokens in a record.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Base64 {
public:
    static std::string encode(const std::vector<std::uint8_t>& bytes);
    static std::string encode(std::string_view bytes);
    // None for anything but canonical, padded Base64: a stray character, a wrong length,
    // padding in the middle or leftover bits that are not zero.
    static std::optional<std::vector<std::uint8_t>> decode(std::string_view text);
};
