#pragma once
// What the device says of itself.

#include <string>

namespace Device {

// The operating system's name, release and machine, as the system reports them
// ("Linux 6.1.0-18-amd64 x86_64"); empty when it does not.
std::string osText();

}  // namespace Device
