#pragma once
// The game context of one visit to the farm: the farm's pictures and sounds, the banana field,
// the particle ring, and the lives, score and play time of the game under way. The farming screen
// makes it, loads "assets/farming/" into its asset manager and calls init once that has loaded.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameContext.h"
#include "engine/display/particles/ParticlesManager.h"
#include "farming/FarmingSoundsController.h"
#include "global/Const.h"
#include "platform/display/Geometry.h"

class Texture;
class UserDataController;

class FarmingContext : public GameContext {
public:
    static constexpr const char* FOLDER = "assets/farming/";
    static constexpr const char* ATLAS = "atlas_farming";
    // The banana field inside the background, in field units; the bananas fall its whole height.
    static constexpr int WORLD_WIDTH = 650;
    static constexpr int WORLD_HEIGHT = 1205;
    // Ten particles for each of the five bananas.
    static constexpr unsigned PARTICLES = 50;
    static constexpr std::array<const char*, 14> TEXTURE_NAMES = {
        "Background", "palm_crown", "banana", "banana_touch", "banana_hold",   "circle", "fail",
        "miss",       "nice",       "great",  "perfect",      "banan_curency", "rays1",  "lifes"};
    // The frames of the puff of a harvested banana.
    static constexpr const char* PUFF_FRAMES = "fxAnimations/Explosion/100";

    // The sounds start muted when the player has switched sound effects off.
    FarmingContext(DisplayObjectContainer& root, AppContext& appContext);
    ~FarmingContext() override;

    // Looks the farm's pictures up once the assets have loaded, gives every farm sound to the
    // sound controller, and places the field.
    void init();
    void dispose() override;

    // A picture of TEXTURE_NAMES; the placeholder for any other name.
    const std::shared_ptr<Texture>& texture(const std::string& name) const;
    const std::vector<std::shared_ptr<Texture>>& puffFrames() const { return puffFrames_; }

    UserDataController& userData() const;
    bool doubleFarming() const;

    // Where the bananas fall, centred across the background.
    Rect bananaWorld{0, 0, WORLD_WIDTH, WORLD_HEIGHT};
    ParticlesManager particlesManager{PARTICLES};
    FarmingSoundsController soundsCtrl;

    // Of the game under way.
    int lifes = Const::FARMING_LIFES;
    int scoresCurrentGame = 0;
    double gameElapsedTime = 0;

private:
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::vector<std::shared_ptr<Texture>> puffFrames_;
    std::shared_ptr<Texture> missing_;
};
