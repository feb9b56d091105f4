#pragma once
// The one kind of failure the bake reports: a single line that names the offending file.

#include <filesystem>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace bake {

class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Library messages may span lines; a report is always one.
inline std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Throws "FILE: MESSAGE".
template <typename... Args>
[[noreturn]] void fail(const std::filesystem::path& file, fmt::format_string<Args...> format,
                       Args&&... args) {
    throw BakeError(oneLine(file.string() + ": " + fmt::format(format, std::forward<Args>(args)...)));
}

}  // namespace bake
