/*
 * Joins three fields of uname into one line of text.
 */
#include "platform/host/Device.h"

#include <sys/utsname.h>

std::string Device::osText() {
    utsname name{};
    if (uname(&name) != 0) return {};
    return std::string(name.sysname) + " " + name.release + " " + name.machine;
}
