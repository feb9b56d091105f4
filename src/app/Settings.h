#pragma once
// What the command line can change: where saves go, which server to talk to, the stage's
// size and the kind of device to behave as.

#include <string>

#include "platform/services/ServicesSettings.h"

struct Settings {
    std::string appDir;      // the baked application directory
    std::string storageDir;  // where the player's files go
    std::string serverUrl;   // none: every request fails as "no connection"
    int width = 1280;
    int height = 960;
    bool iOS = false;
    bool verbose = false;
    bool hidden = false;        // no window on screen, for tests and tools
    ServicesSettings services;  // the outside services, each off until set
};
