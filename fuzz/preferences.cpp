// The preferences "p.r": any bytes are read without a fault and survive a write and a read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "data/user/UserPreferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto stored = nlohmann::json::parse(data, data + size, nullptr, false);
    if (stored.is_discarded()) return 0;
    bool called = false;
    UserPreferences prefs([&] { called = true; });
    prefs.updateFromVO(stored);
    // Reading a stored object is no change to save.
    if (called) std::abort();
    const nlohmann::json written = prefs.toVO();
    UserPreferences again;
    again.updateFromVO(written);
    if (again.toVO() != written) std::abort();
    return 0;
}
