// The change journal "un.snc": any bytes are read without a fault; what was read survives a
// write and a read, and can be handed to a request and released again, after which the same
// batch goes again under the same id.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "data/user/UnsynchronizedUserData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto stored = nlohmann::json::parse(data, data + size, nullptr, false);
    if (stored.is_discarded()) return 0;
    UnsynchronizedUserData journal;
    journal.saveWith([] {});
    journal.updateFromVO(stored);
    const nlohmann::json written = journal.fileVO();
    UnsynchronizedUserData again;
    again.updateFromVO(written);
    if (again.fileVO() != written) std::abort();
    (void)journal.toJson();
    const nlohmann::json changes = journal.toVO();
    if (auto ticket = journal.takeForRequest()) {
        journal.release(*ticket);
        if (journal.toVO() != changes) std::abort();
        const auto resent = journal.takeForRequest();
        if (!resent || resent->syncData != ticket->syncData || resent->syncId != ticket->syncId) std::abort();
    }
    return 0;
}
