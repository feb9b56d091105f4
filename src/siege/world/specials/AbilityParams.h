#pragma once
// The parameters of a projectile's abilities, and the running state they keep. Every object has
// its own copy, so two projectiles of one kind never share state.

#include <string>

struct AbilityParams {
    // Split into seeds.
    int count = 0;
    double shootForce = 0;
    int shot = 0;
    double direction = 0;
    int piecesLeft = 0;
    // Boost to the tap, and the rocket's damage state on a hit (1 when none is given).
    double boostForce = 0;
    int state = 1;
    // Explosion.
    double range = 0;
    double damage = 0;
    std::string clipName = "ExplosionTnt/";
    bool ignoreTreasure = false;
    bool nuke = false;
    // Spin.
    double torque = 0;
    // Acid drop.
    double damageToSteel = 0;
    // Hot projectile.
    double trailPeriod = 0;
    double initSize = 0;
    bool wither = false;
};
