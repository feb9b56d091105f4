// The change journal "un.snc": any bytes are read without a fault; what was read survives a
// write and a read, and can be handed to a request and released again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "data/user/UnsynchronizedUserData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto stored = nlohmann::json::parse(data, data + size, nullptr, false);
    if (stored.is_discarded()) return 0;
    UnsynchronizedUserData journal;
    journal.updateFromVO(stored);
    const nlohmann::json written = journal.toVO();
    UnsynchronizedUserData again;
    again.updateFromVO(written);
    if (again.toVO() != written) std::abort();
    (void)journal.toJson();
    if (auto ticket = journal.takeForRequest()) {
        journal.release(*ticket);
        if (journal.toVO() != written) std::abort();
    }
    return 0;
}
