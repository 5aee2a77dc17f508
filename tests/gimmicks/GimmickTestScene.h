/*
 * Gives gimmick tests a small running game in which a ball can be launched at a spawned gimmick
 * and the outcome read back. The constructor brings up physics, the ball and the templates, then
 * attaches the handlers; a test calls Spawn and Launch, advances with Steps or RunUntil, and looks
 * at the body and the recorded events. The handlers write into this object, so the destructor
 * detaches them first.
 */
#pragma once
// A Runtime with the game's physics layers (without gravity, so speeds stay
// exact), the gimmick templates and the real main ball, which answers the
// hub's ball commands itself. Spies record the hub events gimmicks raise.

#include <stdexcept>
#include <string>
#include <vector>

#include "GameTestRuntime.h"
#include "ball/BallMover.h"
#include "ball/BallTemplates.h"
#include "ball/MainBall.h"
#include "content/ContentDirectory.h"
#include "events/AudioEvent.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "gimmicks/CannonGimmick.h"
#include "gimmicks/GimmickParent.h"
#include "gimmicks/GimmickTemplates.h"
#include "platform/core/Runtime.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/tween/TweenSystem.h"

namespace Quorvel::Testing {

// One recorded FastMove event, with the direction and force it was raised with.
struct Shot {
    Engine::Vec2 Direction;
    float Force = 0.0f;
};

class GimmickTestScene {
public:
    // Must stay the first member: members are initialised in declaration order, and the references
    // below are obtained through this runtime.
    GameTestRuntime rt;
    Engine::PhysicsSystem& physics;
    Engine::GameObject& listener;  // owns the test's event handlers
    MainBall& ball;
    Engine::Body2D& body;

    // The records grow in the order the events are raised and are never cleared, so a test sees
    // the whole history since construction.
    std::vector<EControlMode> modes;
    std::vector<EClip> clips;
    std::vector<Shot> fastMoves;
    std::vector<Engine::Ref<CannonGimmick>> targetCannons;

    GimmickTestScene()
        : physics(rt.AddSystem<Engine::PhysicsSystem>(Settings())),
          listener(rt.GetScene().CreateObject("Listener")),
          ball(SpawnMainBall(rt)),
          body(*ball.GetComponent<Engine::Body2D>()) {
        Engine::TweenSystem::Current();
        RegisterGimmickTemplates(rt.Templates());
        body.SetGravityScale(0.0f);
        // Attached last, so that events raised during the setup above are not recorded.
        Listen();
    }

    ~GimmickTestScene() {
        // The handlers capture this, and the vectors are destroyed before rt, so an event raised
        // while the runtime shuts down must no longer reach them.
        const Engine::Object* owner = &listener;
        Events().QV.SetControlMode.RemoveListeners(owner);
        Events().QV.SetTargetCannon.RemoveListeners(owner);
        Events().Audio.Play.RemoveListeners(owner);
        Events().Ball.FastMove.RemoveListeners(owner);
    }

    /// Spawns a gimmick as the stage builder does.
    template <class G = GimmickParent>
    G& Spawn(EGimmickType type, Engine::Vec2 position, float degrees = 0.0f, Engine::Vec2 scale = {1, 1},
             const std::string& data = {}, float bounciness = 1.0f) {
        Engine::GameObject* o = rt.Templates().Instantiate(rt.GetScene(), GimmickTemplateName(type), nullptr,
                                                           {position, 0.0f}, {0.0f, 0.0f, degrees});
        // Spawn returns a reference and so cannot report a missing template or component by null;
        // it throws, which fails the test.
        if (o == nullptr) throw std::runtime_error("no template for the gimmick");
        o->GetTransform().SetLocalScale({scale.x, scale.y, 1.0f});
        G* g = o->GetComponent<G>();
        if (g == nullptr) throw std::runtime_error("the template lacks the expected gimmick component");
        g->SetSkin(GimmickSkin{});
        g->SetBounciness(bounciness);
        // The data is applied last, when scale, skin and bounciness are already in place.
        g->SetData(data);
        return *g;
    }

    void Launch(Engine::Vec2 position, Engine::Vec2 velocity) { Launch(body, position, velocity); }
    static void Launch(Engine::Body2D& b, Engine::Vec2 position, Engine::Vec2 velocity) {
        b.Owner().GetTransform().SetPosition({position, 0.0f});
        // Repeated at each launch because play can change it: a cannon shot leaves the ball with a
        // gravity scale of 3.
        b.SetGravityScale(0.0f);
        b.SetVelocity(velocity);
    }

    /// Runs whole frames until at least `steps` more physics steps have run.
    void Steps(int steps) {
        const auto target = physics.StepCount() + static_cast<std::uint64_t>(steps);
        // The frame limit ends the loop if physics stands still, for example at time scale 0. Ten
        // steps may take 44 frames, while at 60 frames and 50 steps a second they need about 12.
        rt.RunUntil([&] { return physics.StepCount() >= target; }, steps * 4 + 4);
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames) { return rt.RunUntil(done, maxFrames); }

    int Count(EClip clip) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (EClip c : clips) n += c == clip;
        return n;
    }

private:
    static Engine::PhysicsSettings Settings() {
        // Takes the game's own settings, so the layers are the real ones, and replaces just the
        // gravity.
        auto settings = Engine::PhysicsSettings::LoadFile(ContentDirectory::PathOf("physics.json"));
        settings.Gravity = {0.0f, 0.0f};
        return settings;
    }

    // Takes the runtime as an argument because it runs inside the constructor's initialiser list.
    // The ball's templates must be registered before the instantiation, and the ball waits at y =
    // -20, away from the origin, until a test launches it.
    static MainBall& SpawnMainBall(Engine::Runtime& runtime) {
        RegisterBallTemplates(runtime.Templates());
        Engine::GameObject* o = Engine::Instantiate(BallTemplateNames::MainBall, nullptr, {0.0f, -20.0f, 0.0f});
        if (o == nullptr || o->GetComponent<MainBall>() == nullptr) throw std::runtime_error("no main ball template");
        return *o->GetComponent<MainBall>();
    }

    void Listen() {
        // The listener is the key for all four handlers; the destructor removes them by the same
        // pointer.
        const Engine::Object* owner = &listener;
        Events().QV.SetControlMode.AddListener(owner, [this](EControlMode m) { modes.push_back(m); });
        Events().QV.SetTargetCannon.AddListener(owner,
                                                [this](Engine::Ref<CannonGimmick> c) { targetCannons.push_back(c); });
        Events().Audio.Play.AddListener(owner, [this](EClip c) { clips.push_back(c); });
        Events().Ball.FastMove.AddListener(owner, [this](Engine::Vec2 d, float f) { fastMoves.push_back({d, f}); });
    }
};

}  // namespace Quorvel::Testing
