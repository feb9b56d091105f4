/*
 * Hides secret values in text meant for the log, going by the names they stand under.
 * describeFields handles form fields. blankInText scans raw text without parsing it, so a reply
 * that is not valid JSON can go through it too, while blankInJson works on a copy of a parsed
 * value. All three ask isSecretName, which compares whole names in their exact case.
 */
#include "data/server/Secrets.h"

#include <array>
#include <vector>

namespace {

constexpr std::array<std::string_view, 8> SECRET_NAMES{"token",         "userPassword",     "fbToken",
                                                       "facebookToken", "accessToken",      "access_token",
                                                       "password",      "userFacebookToken"};

// The end of the JSON string that starts after the opening quote at `from`: the index of its
// closing quote, or the text's size when it is cut short.
std::size_t stringEnd(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        // The character after a backslash is skipped, so in a\"b the escaped quote does not end
        // the string.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i;
    }
    return text.size();
}

}  // namespace

bool Secrets::isSecretName(std::string_view name) {
    for (const auto secret : SECRET_NAMES)
        if (name == secret) return true;
    return false;
}

std::string Secrets::describeFields(const HttpFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += ", ";
        out += name + "=";
        // Tested before the length, so a long secret shows neither its start nor its size.
        if (isSecretName(name)) {
            out += BLANK;
        } else if (value.size() > MAX_LOGGED_VALUE) {
            out += value.substr(0, LOGGED_START) + "... (" + std::to_string(value.size()) + " characters)";
        } else {
            out += value;
        }
    }
    return out;
}

std::string Secrets::blankInText(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out += text[i++];
            continue;
        }
        // A quoted string: a key when a colon follows it.
        const std::size_t close = stringEnd(text, i + 1);
        const std::string_view key = text.substr(i + 1, close - i - 1);
        // For a string that is cut short, close is the text's size: substr takes what is left, and
        // the loop ends after this pass.
        out.append(text.substr(i, close + 1 - i));
        i = close + 1;
        if (!isSecretName(key)) continue;
        std::size_t j = i;
        while (j < text.size() && (text[j] == ' ' || text[j] == '\t' || text[j] == '\n' || text[j] == '\r'))
            ++j;
        // {"type": "token"} stays as it is, since no colon follows the second string. j only looks
        // ahead while i stays put, so the main loop still copies the text that j passed.
        if (j >= text.size() || text[j] != ':') continue;
        ++j;
        while (j < text.size() && (text[j] == ' ' || text[j] == '\t' || text[j] == '\n' || text[j] == '\r'))
            ++j;
        if (j >= text.size() || text[j] != '"') continue;
        const std::size_t valueEnd = stringEnd(text, j + 1);
        out.append(text.substr(i, j + 1 - i));
        out += BLANK;
        // The closing quote is written even when the value was cut short.
        out += '"';
        i = valueEnd + 1;
    }
    return out;
}

nlohmann::json Secrets::blankInJson(const nlohmann::json& value) {
    nlohmann::json copy = value;
    // Walked with a list of places to visit, so that no depth of nesting can exhaust the stack.
    std::vector<nlohmann::json*> todo{&copy};
    // The stored pointers stay valid because only strings are replaced, and no object or array in
    // the copy changes its size.
    while (!todo.empty()) {
        nlohmann::json* node = todo.back();
        todo.pop_back();
        if (node->is_object()) {
            for (auto it = node->begin(); it != node->end(); ++it) {
                if (isSecretName(it.key()) && it->is_string())
                    *it = std::string(BLANK);
                else
                    todo.push_back(&*it);
            }
        } else if (node->is_array()) {
            for (auto& element : *node) todo.push_back(&element);
        }
    }
    return copy;
}
