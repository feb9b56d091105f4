#pragma once
// What the physics engine needs of a material: elasticity, the two frictions, density and
// rolling friction, in the game's terms (density per 1000 square units).

struct PhysicsMaterial {
    double elasticity = -1;
    double dynamicFriction = 7.5;
    double staticFriction = 9;
    double density = 1;
    double rollingFriction = 0.9;
};
