/*
 * Holds what one farm visit shares: init fills the texture map, the puff frames and the sound
 * controller from loaded assets, and dispose empties them again. The game reads its pictures,
 * sounds and user data through here.
 */
#include "farming/FarmingContext.h"

#include <cmath>

#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "global/Log.h"
#include "platform/display/Texture.h"

namespace {
bool sfxEnabled(AppContext& app) {
    // With no user data controller yet, sounds count as enabled.
    return !app.userDataCtrl || app.userDataCtrl->preferences().audio.sfxEnabled();
}
}  // namespace

FarmingContext::FarmingContext(DisplayObjectContainer& root, AppContext& appContext)
    : GameContext(root, appContext), soundsCtrl(nullptr, sfxEnabled(appContext)) {}

FarmingContext::~FarmingContext() {
    // The qualified name states that this class's own version runs, since a destructor never
    // reaches an override further down.
    if (!disposed()) FarmingContext::dispose();
}

void FarmingContext::init() {
    for (const char* name : TEXTURE_NAMES) textures_[name] = assets().getAtlasTexture(name, ATLAS);
    puffFrames_ = assets().getAtlasTextures(PUFF_FRAMES, ATLAS);
    for (const std::string& name : assets().getSoundNames())
        soundsCtrl.addSound(name, assets().getSound(name));
    if (const auto& background = textures_["Background"]) {
        // Half the spare width, floored to a whole unit: a background 1001 wide gives floor(351 /
        // 2) = 175.
        bananaWorld.x = std::floor((background->width() - WORLD_WIDTH) / 2);
    }
}

const std::shared_ptr<Texture>& FarmingContext::texture(const std::string& name) const {
    const auto found = textures_.find(name);
    // The caller gets a reference into the map, good only until dispose clears it.
    if (found != textures_.end()) return found->second;
    error("no farm texture " + name);
    return missing_;
}

UserDataController& FarmingContext::userData() const { return *appContext().userDataCtrl; }

bool FarmingContext::doubleFarming() const { return userData().userData().userDoubleFarming; }

void FarmingContext::dispose() {
    if (disposed()) return;
    GameContext::dispose();
    particlesManager.dispose();
    soundsCtrl.clearSoundsAll();
    textures_.clear();
    puffFrames_.clear();
}
