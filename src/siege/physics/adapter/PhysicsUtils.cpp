/*
 * Turns the game's shapes, sizes and materials into engine fixtures and mass data, and measures
 * the distance between fixtures. The same outline serves twice: nominalMass() takes it at full
 * size, while the fixture gets it slightly inset or grown, so the collision margin does not change
 * the mass. Sizes come in as world units and mass data goes out in engine units. A body is
 * expected to have one fixture, the first in its list.
 */
#include "siege/physics/adapter/PhysicsUtils.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <array>
#include <cmath>

#include "siege/physics/adapter/PhysicsUnits.h"

using PhysicsUnits::PER_METRE;
using SiegeObjectShapes::Kind;

namespace {

// Bananas collide as a circle of half their width; their height plays no part.
bool isRound(SiegeObjectShape shape) {
    const Kind k = SiegeObjectShapes::row(shape).kind;
    return k == Kind::circle || k == Kind::bananas;
}

float metres(double units) { return static_cast<float>(units / PER_METRE); }

// The outline's corners, counter-clockwise, in metres.
int outline(SiegeObjectShape shape, double w, double h, std::array<b2Vec2, 4>& out) {
    // The right angle is at the upper left. The negative corners come from half() of the negated
    // size, so they follow its own rounding.
    if (SiegeObjectShapes::isTriangle(shape)) {
        const int hw = PhysicsUtils::half(w), hh = PhysicsUtils::half(h);
        const int nw = PhysicsUtils::half(-w), nh = PhysicsUtils::half(-h);
        out[0] = {metres(nw), metres(nh)};
        out[1] = {metres(hw), metres(hh)};
        out[2] = {metres(nw), metres(hh)};
        return 3;
    }
    const float x = metres(w / 2), y = metres(h / 2);
    out[0] = {-x, -y};
    out[1] = {x, -y};
    out[2] = {x, y};
    out[3] = {-x, y};
    return 4;
}

// Moves every edge of a convex counter-clockwise polygon inwards by d.
void inset(std::array<b2Vec2, 4>& p, int n, float d) {
    std::array<b2Vec2, 4> normals{}, points{};
    for (int i = 0; i < n; ++i) {
        b2Vec2 e = p[(i + 1) % n] - p[i];
        e.Normalize();
        // Right of the direction of travel is outside on a counter-clockwise outline: a bottom
        // edge (1, 0) gives (0, -1).
        normals[i] = b2Vec2(e.y, -e.x);  // outward
        points[i] = p[i] - d * normals[i];
    }
    std::array<b2Vec2, 4> result{};
    for (int i = 0; i < n; ++i) {
        // The corner between edge i-1 and edge i.
        const int j = (i + n - 1) % n;
        const b2Vec2 n1 = normals[j], n2 = normals[i];
        const float c1 = b2Dot(n1, points[j]), c2 = b2Dot(n2, points[i]);
        // Solves n1 · p = c1 and n2 · p = c2 for the shared corner. Neighbouring edges must not be
        // parallel, or det is 0. At a rectangle's lower left corner det is 1 and the result is
        // (-(x - d), -(y - d)).
        const float det = n1.x * n2.y - n1.y * n2.x;
        result[i] = b2Vec2((c1 * n2.y - c2 * n1.y) / det, (n1.x * c2 - n2.x * c1) / det);
    }
    p = result;
}

}  // namespace

PhysicsUtils::MassData PhysicsUtils::nominalMass(SiegeObjectShape shape, double width, double height,
                                                 double density) {
    b2MassData md{};
    // A 30 by 30 square of density 1 weighs 0.9 in the game; here it is 1 square metre at density
    // 0.9, the same.
    const float engineDensity = static_cast<float>(density * PhysicsUnits::DENSITY_FACTOR);
    if (isRound(shape)) {
        b2CircleShape c;
        c.m_radius = metres(half(width));
        c.ComputeMass(&md, engineDensity);
    } else {
        std::array<b2Vec2, 4> p{};
        const int n = outline(shape, width, height, p);
        b2PolygonShape poly;
        poly.Set(p.data(), n);
        poly.ComputeMass(&md, engineDensity);
    }
    return {md.mass, md.I, md.center.x, md.center.y};
}

b2Fixture* PhysicsUtils::setShapeFromSiegeObjectShape(SiegeObjectShape shape, double width, double height,
                                                      const PhysicsMaterial& material, b2Body& body,
                                                      double radiusScale) {
    b2FixtureDef def;
    def.friction = static_cast<float>(material.dynamicFriction);
    // Zero here and on the ground, so contacts do not bounce whatever the material's elasticity.
    def.restitution = 0;
    def.density = static_cast<float>(material.density * PhysicsUnits::DENSITY_FACTOR);
    b2CircleShape circle;
    b2PolygonShape poly;
    if (isRound(shape)) {
        // The growth is added after scaling and stays the same at every scale. resizeCircle() must
        // use the same formula, or a rebuilt body would change size.
        circle.m_radius = static_cast<float>(metres(half(width)) * radiusScale) + PhysicsUnits::CIRCLE_GROWTH;
        def.shape = &circle;
    } else {
        std::array<b2Vec2, 4> p{};
        const int n = outline(shape, width, height, p);
        inset(p, n, PhysicsUnits::POLYGON_INSET);
        poly.Set(p.data(), n);
        def.shape = &poly;
    }
    // The engine clones the shape, so the local circle and polygon may go out of scope.
    return body.CreateFixture(&def);
}

void PhysicsUtils::resizeCircle(b2Body& body, SiegeObjectShape shape, double width, double radiusScale) {
    b2Fixture* f = body.GetFixtureList();
    if (!f || !isRound(shape)) return;
    f->GetShape()->m_radius =
        static_cast<float>(metres(half(width)) * radiusScale) + PhysicsUnits::CIRCLE_GROWTH;
}

// The inertia is taken about the body's origin, as ComputeMass() gives it; the engine itself
// subtracts the share of the centre's offset.
void PhysicsUtils::applyMass(b2Body& body, double mass, double inertia, double cx, double cy) {
    b2MassData md{};
    md.mass = static_cast<float>(mass);
    md.center = b2Vec2(static_cast<float>(cx), static_cast<float>(cy));
    md.I = static_cast<float>(inertia);
    body.SetMassData(&md);
}

double PhysicsUtils::gap(b2Fixture& a, b2Fixture& b) {
    b2DistanceInput in;
    in.proxyA.Set(a.GetShape(), 0);
    in.proxyB.Set(b.GetShape(), 0);
    in.transformA = a.GetBody()->GetTransform();
    in.transformB = b.GetBody()->GetTransform();
    // Counts circle radii and the polygons' skin, so touching or overlapping shapes give 0, not a
    // negative gap. Circles of radius 1 metre with centres 2.05 apart give 0.05 x 30 = 1.5 units.
    in.useRadii = true;
    b2SimplexCache cache;
    // A count of 0 marks the cache as empty; the engine would otherwise start from its unset
    // contents.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance * PER_METRE;
}
