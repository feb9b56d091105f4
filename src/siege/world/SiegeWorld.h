#pragma once
// The world of one siege level: its objects in one ordered list, the physics space, the display,
// the per-frame pass (physics with recovery, object updates, rest detection, camera, quake), the
// shot, area damage, effect clips, and loading and exporting levels.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geom/Bounds.h"
#include "engine/utils/UniqueIdentifiersCounter.h"
#include "platform/core/Lifetime.h"
#include "siege/graphics/GraphicalWorld.h"
#include "siege/graphics/ParticleEmitter.h"
#include "siege/physics/adapter/PhysicalWorld.h"
#include "siege/world/LevelLists.h"
#include "siege/world/SiegeMapManager.h"
#include "siege/world/camera/SiegeSlowMotionManager.h"

class ISiegeContext;
class Projectile;
class SiegeObject;

class SiegeWorld {
public:
    static constexpr double REST_TIME = 0.25;
    static constexpr int ERRORS_BEFORE_ALERT = 4;
    static constexpr const char* PHYSICS_ALERT =
        "THERE WAS AN ERROR WITH THE PHYSICS ENGINE.\nTAP THE SCREEN TO RETURN TO THE MENU.";

    explicit SiegeWorld(ISiegeContext& context);
    ~SiegeWorld();
    SiegeWorld(const SiegeWorld&) = delete;
    SiegeWorld& operator=(const SiegeWorld&) = delete;

    void onFrame(double passedTime);
    void updatePhysics();
    SiegeObject& addObject(std::unique_ptr<SiegeObject> object, double x, double y);
    void removeObject(SiegeObject& object);
    Projectile& shootProjectile(std::unique_ptr<Projectile> projectile, double x, double y, double angle,
                                double power);
    void doAreaDamage(double x, double y, double radius, double amount, bool ignoreTreasure = false);
    void quake(double amount) { quake_ += amount; }
    void addEffectClip(const std::string& clipName, float x, float y, double scale = 1, double rotation = 0);
    void loadLevel(const LevelLists& data, bool init = true);
    void onGameStart();
    LevelLists levelSnapshot() const;
    LevelLists levelToMapData();
    void dispose();
    void onAnyTouch() {}

    const std::vector<std::unique_ptr<SiegeObject>>& objects() const { return objects_; }
    GraphicalWorld& graphics() { return *graphics_; }
    PhysicalWorld& physics() { return *physics_; }
    // Where levels lie, and the way a level record is built in this world.
    SiegeMapManager& mapManager() { return mapManager_; }
    // The life of the level now loaded: what belongs to the level and to none of its objects (the
    // seeds a split fruit has still to spit) is bound to it and ends with the next load.
    Guard levelGuard() const { return level_->guard(); }
    int errorCounter() const { return errorCounter_; }
    bool allAsleep() const { return allAsleep_; }
    double quakeValue() const { return quake_; }

    Bounds worldBounds{-80, 1720, -120, 2000};
    Bounds levelBounds{500, 1200, -40, 500};
    bool dustEnabled = true;
    int objectsCount = 0;
    int awakeCount = 0;
    int targetsCount = 0;
    SiegeSlowMotionManager sloMo;

private:
    void objectUpdate(SiegeObject& o);
    void restDetection(double passedTime);
    void cameraPass();
    void quakePass();
    void removeAll();

    ISiegeContext& context_;
    SiegeMapManager mapManager_;
    std::shared_ptr<GraphicalWorld> graphics_;
    std::unique_ptr<PhysicalWorld> physics_;
    std::vector<std::unique_ptr<SiegeObject>> objects_;
    ParticleEmitter particleEmitter_;
    UniqueIdentifiersCounter objectsUIDManager_{1};
    std::unique_ptr<Lifetime> level_ = std::make_unique<Lifetime>();
    int errorCounter_ = 0;
    double quake_ = 0;
    // Unset until a pass finds something awake or an object is removed: a world that has never
    // moved gives no rest notice.
    std::optional<double> sleepTimer_;
    bool allAsleep_ = false;
    bool disposed_ = false;
};
