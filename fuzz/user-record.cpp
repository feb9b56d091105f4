// The player's record "u.r": any bytes are read without a fault, and what was read is written
// and read back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "data/user/UserDataModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record = nlohmann::json::parse(data, data + size, nullptr, false);
    if (record.is_discarded() || !record.is_object()) return 0;
    UserDataModel model;
    model.updateFromVO(record);
    const nlohmann::json written = model.toVO();
    UserDataModel again;
    again.updateFromVO(written);
    if (again.toVO() != written) std::abort();
    return 0;
}
