#pragma once
// Base of the colliders. A collider's fixtures exist while it is enabled and
// its object active. They sit on the Body2D of its object or of the nearest
// ancestor with one; otherwise on a body of the collider's own that follows
// the object's world transform (static until it first moves, then kinematic
// so that its motion sweeps instead of teleporting). Shapes are described in
// the collider's local space and scaled by the object's world scale; a change
// of scale, size or offset rebuilds the fixtures.

#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsMaterial.h"

class b2Body;
class b2Fixture;

namespace Quorvel::Engine {

class Body2D;
class PhysicsSystem;
class PhysicsWorld;
class PointEffector2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);
    /// Triggers report overlaps (OnTrigger*) and never push.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    const PhysicsMaterial& Material() const { return material; }
    void SetMaterial(const PhysicsMaterial& value);

    /// The Body2D this collider sits on, or null (it follows its transform).
    Body2D* AttachedBody() const { return body; }
    /// True while the collider has fixtures in the world.
    bool IsInWorld() const { return !fixtures.empty(); }

    /// The point of this collider nearest to `worldPoint` (the point itself when inside).
    Vec2 ClosestPoint(Vec2 worldPoint) const;
    bool OverlapPoint(Vec2 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLayerChanged() override;

protected:
    Collider2D() = default;
    /// Appends the shapes in body space; `toBody` maps the collider's local space there.
    virtual void Describe(const Affine2& toBody, std::vector<ShapePiece>& out) const = 0;
    /// Exact mass properties when the shapes overlap (capsules); false uses the shapes' own.
    virtual bool AnalyticMass(const Affine2&, MassProperties&) const { return false; }
    /// Subclasses call this after a change of their geometry.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Body2D;

    void Build();
    void Teardown();
    void CreateFixtures();
    void DestroyFixtures();
    void Refilter();
    /// The Body2D this collider should sit on now.
    Body2D* FindBody() const;
    Affine2 ComputeToBody() const;
    void AccumulateMass(MassProperties& total, float& inertiaAboutOrigin) const;
    /// Called by a Body2D that goes away: fixtures are dropped, the collider re-attaches at the next sync.
    void OnBodyLost();
    // Sync before a step (PhysicsWorld).
    void SyncBeforeStep(float dt);

    Vec2 offset;
    bool trigger = false;
    PhysicsMaterial material;

    PhysicsSystem* system = nullptr;   // outlives every component
    Body2D* body = nullptr;            // not owned; detaches us before it goes
    b2Body* hostBody = nullptr;        // owned when body is null
    std::vector<b2Fixture*> fixtures;  // owned through the body they sit on
    Affine2 toBody;
    unsigned seenVersion = 0;
    /// Set by the body just before it writes its pose back: nothing had moved this collider since its last
    /// sync, so the body's own move leaves toBody as it is (Body2D::ReadBackAfterStep).
    bool inSyncWithBody = false;
    /// The transform's rotation and scale when toBody was last computed, and whether it was a root then
    /// (see SyncBeforeStep).
    Vec3 seenEuler;
    Vec3 seenScale;
    bool seenAsRoot = false;
    int registeredIndex = -1;
    int filterLayer = 0;  // the object's layer as of the last build or refilter
};

}  // namespace Quorvel::Engine
