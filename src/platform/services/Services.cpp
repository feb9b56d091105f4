/*
 * Holds the settings and the three services in one object made on first use. The accessors return
 * references into it, and configure() swaps the services for new ones.
 */
#include "platform/services/Services.h"

#include <memory>

namespace {

struct All {
    ServicesSettings settings;
    // Default-built services are disabled, which lets the accessors work before configure() has
    // run.
    std::unique_ptr<FacebookClient> facebook = std::make_unique<FacebookClient>();
    std::unique_ptr<RewardedVideo> video = std::make_unique<RewardedVideo>();
    std::unique_ptr<Analytics> analytics = std::make_unique<Analytics>();
};

All& all() {
    static All a;
    return a;
}

}  // namespace

// References taken earlier from the accessors are invalid after this. A font name set earlier is
// overwritten as well, so setFontName() has to follow.
void Services::configure(const ServicesSettings& settings) {
    All& a = all();
    a.settings = settings;
    a.facebook = std::make_unique<FacebookClient>(settings.facebookGraphUrl, settings.facebookAppId);
    a.video = std::make_unique<RewardedVideo>(settings.videoAds, settings.videoSeconds);
    a.analytics = std::make_unique<Analytics>(settings.analytics, settings.analyticsVerbose);
}

const ServicesSettings& Services::settings() { return all().settings; }
void Services::setFontName(const std::string& name) { all().settings.fontName = name; }
FacebookClient& Services::facebook() { return *all().facebook; }
RewardedVideo& Services::video() { return *all().video; }
Analytics& Services::analytics() { return *all().analytics; }
