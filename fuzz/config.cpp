// The configuration "c" and the shipped one: any bytes are applied or refused, never a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/Conf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Conf& conf = Conf::ig();
    if (conf.applyFile(std::string_view(reinterpret_cast<const char*>(data), size))) {
        (void)conf.getProjectileProps(1);
        (void)conf.getBlockMaterialProps(1);
    }
    conf.resetToDefaults();
    return 0;
}
