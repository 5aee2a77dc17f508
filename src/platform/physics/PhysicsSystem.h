#pragma once
// The 2D physics of a Runtime: owns the Box2D world (through PhysicsWorld)
// and runs one fixed step per OnPhysicsStep:
//   1. sync: colliders and bodies whose Transform was moved by code are moved
//      to it; colliders without a body of their own follow their object
//   2. point effectors add their forces; the world steps (dt, 8, 3)
//   3. dynamic and kinematic bodies write their pose back to their Transform
//   4. contacts recorded during the step are delivered (enter, stay, exit)
// The world is never changed inside a Box2D callback: callbacks only record.
//
// Units are Box2D metres; angles in this API are degrees.
//
// Speed bound: Box2D moves a body at most b2_maxTranslation = 2 units per
// step, so the top speed is 2 / dt: 100 units/s at the normal 0.02 s step,
// more under slow motion (the step shrinks with the time scale). The ball's
// cap (60) and a hyper shot (impulse 180 on mass 2 = 90 units/s) are below
// it; faster bodies are slowed to the bound for that step. Against tunnelling
// the ball is a bullet: continuous collision against static, kinematic and
// dynamic bodies, so no thickness of wall or flipper is needed.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsSettings.h"

namespace Quorvel::Engine {

class Runtime;
class Collider2D;
class PhysicsWorld;

struct RaycastHit2D {
    Collider2D* Collider = nullptr;  // valid during the caller's current call only
    Vec2 Point;
    Vec2 Normal;
    float Distance = 0.0f;
    /// Distance / the cast's length.
    float Fraction = 0.0f;
    explicit operator bool() const { return Collider != nullptr; }
};

class PhysicsSystem final : public EngineSystem {
public:
    explicit PhysicsSystem(PhysicsSettings settings = {});
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The runtime's physics system, or null when it has none.
    static PhysicsSystem* Of(Runtime& runtime);

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    int VelocityIterations() const { return velocityIterations; }
    void SetVelocityIterations(int n) { velocityIterations = n < 1 ? 1 : n; }
    int PositionIterations() const { return positionIterations; }
    void SetPositionIterations(int n) { positionIterations = n < 1 ? 1 : n; }

    const PhysicsLayers& Layers() const { return layers; }
    /// Replaces the layer table and refilters every collider.
    void SetLayers(const PhysicsLayers& table);

    // Queries against the world as of the last sync. Masks hold layer bits (1 << layer).
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e5f,
                         std::uint32_t layerMask = PhysicsLayers::AllLayers, bool hitTriggers = true);
    Collider2D* OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask = PhysicsLayers::AllLayers,
                              bool hitTriggers = true);
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                              std::uint32_t layerMask = PhysicsLayers::AllLayers,
                                              bool hitTriggers = true);
    Collider2D* OverlapPoint(Vec2 point, std::uint32_t layerMask = PhysicsLayers::AllLayers, bool hitTriggers = true);

    /// Number of physics steps run so far.
    std::uint64_t StepCount() const;

    void OnPhysicsStep(Runtime& runtime, float fixedDeltaTime) override;
    void OnBeforeRender(Runtime& runtime, float alpha) override;

    /// Engine-internal: the Box2D side, used by the physics components.
    PhysicsWorld& World() { return *world; }

private:
    PhysicsLayers layers;
    int velocityIterations;
    int positionIterations;
    std::unique_ptr<PhysicsWorld> world;
};

/// Facade over the current Runtime's physics system. Every call logs an error
/// and returns an empty result when the Runtime has no physics system.
namespace Physics {
RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e5f,
                     std::uint32_t layerMask = PhysicsLayers::AllLayers);
Collider2D* OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask = PhysicsLayers::AllLayers);
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                          std::uint32_t layerMask = PhysicsLayers::AllLayers);
Collider2D* OverlapPoint(Vec2 point, std::uint32_t layerMask = PhysicsLayers::AllLayers);
/// Layer lookups of the current physics system (-1 / empty without one).
int NameToLayer(std::string_view name);
std::string LayerToName(int layer);
bool LayersCollide(int a, int b);
}  // namespace Physics

}  // namespace Quorvel::Engine
