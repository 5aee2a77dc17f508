/*
 * Assembles the world that the ball tests run in and advances it by physics steps. The constructor
 * adds the physics and input systems, registers the ball templates, hooks up the spy listener and
 * only then builds the playfield. Tests spawn balls and call Steps, which turns a number of steps
 * into as many frames as needed.
 */
#include "ball/ball/BallField.h"

#include "ball/BallSeams.h"
#include "ball/BallTemplates.h"
#include "content/ContentDirectory.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/PhysicsSettings.h"
#include "state/GameState.h"
#include "walls/WallBoundWaveParticle.h"

namespace Quorvel::Testing {

namespace {
Engine::PhysicsSettings ProjectPhysics() {
    return Engine::PhysicsSettings::LoadFile(ContentDirectory::PathOf("physics.json"));
}
}  // namespace

BallField::BallField(bool withPlayfield)
    : physics(rt.AddSystem<Engine::PhysicsSystem>(ProjectPhysics())), input(rt.AddSystem<Engine::InputSystem>()) {
    RegisterBallTemplates(rt.Templates());
    Engine::GameObject& spyObject = rt.GetScene().CreateObject("TestSpy");
    spy = &spyObject.AddComponent<Engine::Component>();
    // `field` is read when the event is raised, not now. Without a playfield or a catch zone the
    // ball appears at the origin.
    Events().Node.OnCreateMainBall.AddListener(spy, [this] {
        const Engine::Vec3 at =
            field && field->CatchZone ? field->CatchZone->GetTransform().Position() : Engine::Vec3{};
        if (Engine::GameObject* ball = Engine::Instantiate(BallTemplateNames::MainBall, nullptr, at))
            ball->SetActive(false);
    });
    if (withPlayfield) field = BuildPlayfield(rt.GetScene(), nullptr).GetComponent<Playfield>();
}

MainBall& BallField::SpawnBall(Engine::Vec2 position) {
    Engine::GameObject* o = Engine::Instantiate(BallTemplateNames::MainBall, nullptr, {position, 0.0f});
    return *o->GetComponent<MainBall>();
}

void BallField::Steps(int steps) {
    const auto target = physics.StepCount() + static_cast<std::uint64_t>(steps);
    // Frames and physics steps need not match one to one, so the wait is on the step counter. The
    // frame limit ends a stalled run: one step allows 8 frames, ten allow 44.
    rt.RunUntil([&] { return physics.StepCount() >= target; }, steps * 4 + 4);
}

}  // namespace Quorvel::Testing
