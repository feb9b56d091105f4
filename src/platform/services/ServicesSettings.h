#pragma once
// The settings of the outside services. Each service is off until its setting is given; no
// key, id or address is built in.

#include <string>

struct ServicesSettings {
    // Facebook: the Graph address (scheme, host and any path prefix) and the application id.
    // Both are needed; without them every Facebook call fails at once.
    std::string facebookGraphUrl;
    std::string facebookAppId;
    // Rewarded video: a stand-in advertisement that plays for videoSeconds.
    bool videoAds = false;
    std::string videoAppKey;  // the advertising service's application key, when it has one
    double videoSeconds = 15;
    // Analytics: events go to the debug output, and to standard error when verbose.
    bool analytics = false;
    bool analyticsVerbose = false;
    // The bitmap font of the service panels, looked up by name; without it they show no text.
    std::string fontName;
};
