/*
 * Turns each analytics call into one line of text and gives it to write(), which drops it while
 * the service is disabled and otherwise stores it, passes it to the sink if one is set and prints
 * it when verbose.
 */
#include "platform/services/Analytics.h"

#include <cstdio>

namespace {
// A long run keeps only its latest lines.
constexpr std::size_t KEPT_LINES = 500;
}  // namespace

void Analytics::init(const std::vector<std::string>& keys) {
    write("init with " + std::to_string(keys.size()) + " keys");
}

void Analytics::setUserId(const std::string& id) { write("user " + id); }
void Analytics::setAppVersion(const std::string& version) { write("version " + version); }
void Analytics::startUse() { write("use start"); }
void Analytics::endUse() { write("use end"); }

void Analytics::logEvent(const std::string& name, const Params& params) {
    std::string line = "event " + name;
    for (const auto& [key, value] : params) line += " " + key + "=" + value;
    write(line);
}

void Analytics::write(const std::string& text) {
    if (!enabled_) return;
    const std::string line = "Analytics: " + text;
    // Once 500 lines are held, the oldest goes before the new one is added.
    if (lines_.size() >= KEPT_LINES) lines_.erase(lines_.begin());
    lines_.push_back(line);
    if (sink_) sink_(line);
    if (verbose_) std::fprintf(stderr, "%s\n", line.c_str());
}
