// Level files and levels from the server: any bytes give a level or a refusal, never a fault,
// and a level that was read is written and read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/model/MapData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the form: the file's, or the server's with its multiplier.
    const bool serverForm = data[0] & 1;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto level = MapData::fromJSON(text, serverForm);
    if (!level) return 0;
    if (!MapData::fromJSON(level->toFileJson(), false)) std::abort();
    return 0;
}
