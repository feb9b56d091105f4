/*
 * Translates between the text on the wire and the values the game rules use: URL-encoded forms,
 * Base64 and JSON on the way in, the reply envelope on the way out. A form is decoded once into a
 * map, from which single fields are then read; a field that holds JSON goes through parseObject
 * and then the typed readers. Input that does not fit gives an empty optional and not an
 * exception, so callers choose the default or the refusal.
 */
#include "devserver/Wire.h"

#include <charconv>
#include <limits>

namespace devserver {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes in a single pass, so "%2541" becomes "%41" and not "A". A percent sign without two hex
// digits after it stays as it is: "100%" comes out unchanged.
std::string unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

// Splits at the separators before unescaping, so an escaped "%26" or "%3D" inside a value does not
// cut it.
Form decodeForm(std::string_view body) {
    Form form;
    while (!body.empty()) {
        const auto amp = body.find('&');
        const std::string_view pair = body.substr(0, amp);
        body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
        if (pair.empty()) continue;
        const auto eq = pair.find('=');
        // A name that comes twice keeps its last value, and a name without an equals sign gets an
        // empty one.
        form[unescape(pair.substr(0, eq))] =
            eq == std::string_view::npos ? "" : unescape(pair.substr(eq + 1));
    }
    return form;
}

// Collects four characters of 6 bits each into 24 bits and writes them as three bytes. Empty text
// gives an empty list; a length that is not a multiple of four, or a character outside the
// alphabet such as a line break, gives none.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
    static constexpr std::string_view ALPHABET =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    std::uint32_t bits = 0;
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '=') {
            // Padding may begin only at one of the last two positions.
            if (i + 2 < text.size()) return std::nullopt;
            break;
        }
        const auto at = ALPHABET.find(text[i]);
        if (at == std::string_view::npos) return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(at);
        if (++count == 4) {
            out.push_back(static_cast<std::uint8_t>(bits >> 16));
            out.push_back(static_cast<std::uint8_t>(bits >> 8));
            out.push_back(static_cast<std::uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // Three characters carry 18 bits, of which the lowest 2 are filler: "TWE=" gives 77 and 97.
    // Two carry 12 bits with 4 of filler: "TQ==" gives 77.
    if (count == 3) {
        out.push_back(static_cast<std::uint8_t>(bits >> 10));
        out.push_back(static_cast<std::uint8_t>(bits >> 2));
    } else if (count == 2) {
        out.push_back(static_cast<std::uint8_t>(bits >> 4));
    }
    return out;
}

std::optional<json> parseObject(std::string_view text) {
    // With exceptions turned off, bad text yields a discarded value. Empty text does too, so a
    // missing form field can be passed in directly.
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object()) return std::nullopt;
    return value;
}

std::optional<int> intAt(const json& object, std::string_view key) {
    if (!object.is_object()) return std::nullopt;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    // The library keeps non-negative numbers as unsigned. They are checked in that type, because a
    // value above the signed 64-bit range would change when read as signed. 3000000000 gives none
    // here, and 5.0 was already turned away as a float.
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    const auto v = it->get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<std::string> textAt(const json& object, std::string_view key) {
    if (!object.is_object()) return std::nullopt;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<int> intField(const Form& form, std::string_view name) {
    const auto it = form.find(std::string(name));
    if (it == form.end()) return std::nullopt;
    int value = 0;
    const char* end = it->second.data() + it->second.size();
    const auto [ptr, ec] = std::from_chars(it->second.data(), end, value);
    // The whole value must be a number: "", "12a" and " 5" all give none.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

// A missing field and an empty one look alike here; a caller that must tell them apart has to
// search the form itself.
std::string field(const Form& form, std::string_view name) {
    const auto it = form.find(std::string(name));
    return it == form.end() ? std::string{} : it->second;
}

// A refusal puts its codes in "data" in place of the handler's data, but still carries syncResult,
// since a journal can have been applied although the request was refused.
std::string GameReply::envelope() const {
    json out = json::object();
    out["status"] = refused() ? 1 : 0;
    if (refused()) {
        json list = json::array();
        for (const int code : errors) list.push_back({{"code", code}});
        out["data"] = {{"error", list}};
    } else {
        out["data"] = data;
    }
    if (syncResult) out["syncResult"] = *syncResult;
    // Unescaped form values can hold bytes that are not valid UTF-8. These are replaced in the
    // output, where the default setting would throw.
    return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace devserver
