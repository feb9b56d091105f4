#pragma once
// The outside services of the game, set up once from their settings: the Facebook client, the
// rewarded video and the analytics. Each is off until its setting is given.

#include "platform/services/Analytics.h"
#include "platform/services/FacebookClient.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/ServicesSettings.h"

class Services {
public:
    Services() = delete;

    // Replaces the services with new ones made from the settings; the old ones end.
    static void configure(const ServicesSettings& settings);
    static const ServicesSettings& settings();
    // The font of the service panels, once the game's own is built.
    static void setFontName(const std::string& name);

    static FacebookClient& facebook();
    static RewardedVideo& video();
    static Analytics& analytics();
};
