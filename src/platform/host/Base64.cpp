/*
 * Packs bytes three at a time into four digits of six bits, and unpacks them again. Both encode
 * overloads share encodeRaw; decode looks digits up in a table computed at compile time and gives
 * up at the first group that is not canonical.
 */
#include "platform/host/Base64.h"

#include <array>

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int NOT_BASE64 = -1;

// With 256 entries, any unsigned byte is a valid index. '=' is left as NOT_BASE64, which is how
// padding in the wrong place gets refused.
constexpr std::array<int, 256> decodingTable() {
    std::array<int, 256> table{};
    for (auto& v : table) v = NOT_BASE64;
    for (std::size_t i = 0; i < ALPHABET.size(); ++i) table[static_cast<unsigned char>(ALPHABET[i])] = int(i);
    return table;
}
constexpr auto DECODING = decodingTable();

std::string encodeRaw(const std::uint8_t* data, std::size_t size) {
    std::string out;
    // Four characters for each group of three bytes, begun or full: 5 bytes reserve 8.
    out.reserve((size + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        const std::uint32_t n = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out += ALPHABET[(n >> 18) & 63];
        out += ALPHABET[(n >> 12) & 63];
        out += ALPHABET[(n >> 6) & 63];
        out += ALPHABET[n & 63];
    }
    const std::size_t rest = size - i;
    // One byte fills two digits, the second ending in four zero bits: "M" gives "TQ==". Two bytes
    // fill three: "Ma" gives "TWE=".
    if (rest == 1) {
        const std::uint32_t n = data[i] << 16;
        out += ALPHABET[(n >> 18) & 63];
        out += ALPHABET[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t n = (data[i] << 16) | (data[i + 1] << 8);
        out += ALPHABET[(n >> 18) & 63];
        out += ALPHABET[(n >> 12) & 63];
        out += ALPHABET[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

}  // namespace

std::string Base64::encode(const std::vector<std::uint8_t>& bytes) {
    return encodeRaw(bytes.data(), bytes.size());
}

std::string Base64::encode(std::string_view bytes) {
    return encodeRaw(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::optional<std::vector<std::uint8_t>> Base64::decode(std::string_view text) {
    // Empty text passes and decodes to no bytes.
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // Text that is not empty has at least four characters by now, so looking at the last but one
    // is within bounds.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the last group may be short; a '=' in an earlier one is looked up as a digit and
        // fails.
        const std::size_t digits = last ? 4 - padding : 4;
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            int v = 0;
            if (k < digits) {
                v = DECODING[static_cast<unsigned char>(text[i + k])];
                if (v == NOT_BASE64) return std::nullopt;
            }
            // Padding shifts in zeros, so the first byte sits in bits 16 to 23 whatever the number
            // of digits.
            n = (n << 6) | std::uint32_t(v);
        }
        // Two encodings of the same bytes would let one value pass for another.
        if (digits == 2 && (n & 0xFFFF) != 0) return std::nullopt;
        // Three digits hold 18 bits for 16 bits of data. "TWF=" is refused because its two spare
        // bits are 01, where "TWE=" has 00.
        if (digits == 3 && (n & 0xFF) != 0) return std::nullopt;
        out.push_back(std::uint8_t(n >> 16));
        if (digits >= 3) out.push_back(std::uint8_t(n >> 8));
        if (digits == 4) out.push_back(std::uint8_t(n));
    }
    return out;
}
