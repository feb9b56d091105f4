// A reply of the game server: any body gives its data or a failure, never both nor neither.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/server/ServerReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto reply = ServerReply::read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (reply.data.has_value() == reply.error.has_value()) std::abort();
    return 0;
}
