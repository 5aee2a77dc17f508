/*
 * Copies a world once, in the constructor, and then steps the copy on its own. Bodies and their
 * fixtures are made first, because each joint has to be attached to the copies of its two bodies,
 * looked up by source pointer. Later changes to the source world do not reach the copy. The filter
 * and the fixtures' user data are borrowed pointers, so both must outlive the last Step.
 */
#pragma once
// A plain Box2D world holding a snapshot of another world's bodies, fixtures
// and hinge joints, with the same contact filter and no contact listener: the
// cost of a bare b2World::Step of exactly the bodies a game frame steps.

#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>

namespace Quorvel::Bench {

class RawWorldCopy {
public:
    RawWorldCopy(b2World& source, b2ContactFilter* filter) : world(std::make_unique<b2World>(source.GetGravity())) {
        world->SetContactFilter(filter);
        world->SetContinuousPhysics(source.GetContinuousPhysics());
        world->SetSubStepping(source.GetSubStepping());
        world->SetWarmStarting(source.GetWarmStarting());
        world->SetAllowSleeping(source.GetAllowSleeping());
        std::unordered_map<b2Body*, b2Body*> copies;
        // CreateBody puts each new body at the head of the world's list, so the copy lists its
        // bodies in the reverse of the source's order.
        for (b2Body* b = source.GetBodyList(); b; b = b->GetNext()) {
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearVelocity = b->GetLinearVelocity();
            def.angularVelocity = b->GetAngularVelocity();
            def.linearDamping = b->GetLinearDamping();
            def.angularDamping = b->GetAngularDamping();
            def.allowSleep = b->IsSleepingAllowed();
            def.awake = b->IsAwake();
            def.fixedRotation = b->IsFixedRotation();
            def.bullet = b->IsBullet();
            def.enabled = b->IsEnabled();
            def.gravityScale = b->GetGravityScale();
            b2Body* copy = world->CreateBody(&def);
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                // CreateFixture clones the shape, so the source's shape is only read here and
                // never shared.
                fd.shape = f->GetShape();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.restitutionThreshold = f->GetRestitutionThreshold();
                fd.density = f->GetDensity();
                fd.isSensor = f->IsSensor();
                fd.filter = f->GetFilterData();
                fd.userData = f->GetUserData();  // the filter reads the colliders' layers through it
                copy->CreateFixture(&fd);
            }
            // CreateFixture derives the mass from shape and density. Setting the source's mass
            // data afterwards restores a mass that was assigned directly; done before the
            // fixtures, it would be overwritten. Static and kinematic bodies have no mass to
            // restore.
            if (def.type == b2_dynamicBody) {
                b2MassData mass;
                b->GetMassData(&mass);
                copy->SetMassData(&mass);
            }
            copies[b] = copy;
            ++bodies;
        }
        for (b2Joint* j = source.GetJointList(); j; j = j->GetNext()) {
            // Only revolute joints have the anchors, limits and motor read below; the cast relies
            // on this check.
            if (j->GetType() != e_revoluteJoint) continue;
            auto* r = static_cast<b2RevoluteJoint*>(j);
            b2RevoluteJointDef def;
            def.bodyA = copies[j->GetBodyA()];
            def.bodyB = copies[j->GetBodyB()];
            def.localAnchorA = r->GetLocalAnchorA();
            def.localAnchorB = r->GetLocalAnchorB();
            def.referenceAngle = r->GetReferenceAngle();
            def.enableLimit = r->IsLimitEnabled();
            def.lowerAngle = r->GetLowerLimit();
            def.upperAngle = r->GetUpperLimit();
            def.enableMotor = r->IsMotorEnabled();
            def.motorSpeed = r->GetMotorSpeed();
            def.maxMotorTorque = r->GetMaxMotorTorque();
            def.collideConnected = j->GetCollideConnected();
            world->CreateJoint(&def);
        }
    }

    // Uses 8 velocity and 3 position iterations. Contacts are not part of the snapshot, so the
    // first call finds them anew and starts without stored impulses.
    void Step(float dt) { world->Step(dt, 8, 3); }
    // Counts bodies of every type, static ones included.
    int Bodies() const { return bodies; }

private:
    std::unique_ptr<b2World> world;
    int bodies = 0;
};

}  // namespace Quorvel::Bench
