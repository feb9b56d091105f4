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

// Throws "FILE: MESSAGE".
template <typename... Args>
[[noreturn]] void fail(const std::filesystem::path& file, fmt::format_string<Args...> format,
                       Args&&... args) {
    throw BakeError(file.string() + ": " + fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace bake
