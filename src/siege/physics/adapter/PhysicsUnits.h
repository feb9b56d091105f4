#pragma once
// How the game's world units map onto the engine's metres, and the settings of the engine that
// were measured to keep towers standing still and every shot coming to rest.

namespace PhysicsUnits {
// World units to the metre.
inline constexpr double PER_METRE = 30;
// The game's mass is area x density / 1000 in square units; the engine's is area in square metres
// x its density, so the engine's density is 900 / 1000 of the game's.
inline constexpr double DENSITY_FACTOR = PER_METRE * PER_METRE / 1000;
// Linear and angular damping: twenty times a default of 0.015.
inline constexpr float DAMPING = 0.3f;
// Polygons are built this much smaller on each edge and circles this much larger, so that towers
// built face to face neither overlap nor shift at load.
inline constexpr float POLYGON_INSET = 0.00875f;
inline constexpr float CIRCLE_GROWTH = 0.00125f;
// Longest part of a step, seconds: a longer step is taken in equal parts.
inline constexpr double MAX_PART = 0.0125;
// Idle below this speed, units per second, counting spin by its reach.
inline constexpr double IDLE_SPEED = 0.85;
// Steps an island must stay idle before it sleeps, with and without instant sleep.
inline constexpr int SLEEP_STEPS_INSTANT = 2;
inline constexpr int SLEEP_STEPS = 13;
// A pair of bodies ends once they are farther apart than this, units.
inline constexpr double PAIR_GAP = 1;
// At load, bodies closer than this touch already, units.
inline constexpr double LOAD_GAP = 0.5;
// A body value beyond this, or one that is not finite, fails the step.
inline constexpr double HUGE_VALUE = 1e6;
// Contact impulse to collision force.
inline constexpr double FORCE_SCALE = 0.0025;
// Friction and rolling friction of the ground.
inline constexpr double GROUND_FRICTION = 1;
inline constexpr double GROUND_ROLLING_FRICTION = 1;
}  // namespace PhysicsUnits
