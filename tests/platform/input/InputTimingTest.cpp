// When input acts on physics, counted in physics steps: a key read in
// EarlyUpdate moves a body in the first step after the poll, whatever the
// frame's place in the 60 Hz / 50 Hz pattern; a key read in Update misses
// the steps of its own frame.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsSystem.h"

using namespace Quorvel::Engine;

namespace {

struct Pusher : Component {
    bool early = true;
    Body2D* body = nullptr;
    void EarlyUpdate() override {
        if (early) Read();
    }
    void Update() override {
        if (!early) Read();
    }
    void Read() {
        if (InputSystem::Of(Owner().GetScene().GetRuntime())->GetKey(Key::Left)) body->SetVelocity({10, 0});
    }
};

/// Counts the physics steps after the poll of an armed frame until the body has moved.
struct StepWatch : EngineSystem {
    Body2D* body = nullptr;
    bool armed = false;
    int steps = -1;
    int actedAfter = -1;
    void OnInput(Runtime&) override {
        if (armed && steps < 0) steps = 0;
    }
    void OnPhysicsStep(Runtime&, float) override {
        if (steps < 0 || actedAfter >= 0) return;
        ++steps;
        if (body->Position().x > 0.0f) actedAfter = steps;
    }
};

/// Steps from the poll to the first step that moved the body, for a key pressed before frame `warmFrames + 1`.
int StepsUntilTheKeyActs(bool readEarly, int warmFrames) {
    Runtime rt;
    InputSystem& input = rt.AddSystem<InputSystem>();
    rt.AddSystem<PhysicsSystem>().SetGravity({0, 0});
    StepWatch& watch = rt.AddSystem<StepWatch>();
    GameObject& go = rt.GetScene().CreateObject("body");
    go.AddComponent<CircleCollider>(0.5f);
    Body2D& body = go.AddComponent<Body2D>();
    Pusher& pusher = go.AddComponent<Pusher>();
    pusher.early = readEarly;
    pusher.body = watch.body = &body;
    rt.RunFrames(warmFrames);
    input.InjectKey(Key::Left, true);
    watch.armed = true;
    for (int i = 0; i < 10 && watch.actedAfter < 0; ++i) rt.RunFrame();
    return watch.actedAfter;
}

}  // namespace

TEST(PlatformInputTiming, AKeyReadInEarlyUpdateActsInTheFirstPhysicsStepAfterThePoll) {
    int lateUpdateReader = 0;
    // Six frames cover every place in the pattern of five physics steps per six frames.
    for (int warm = 1; warm <= 6; ++warm) {
        SCOPED_TRACE(warm);
        EXPECT_EQ(StepsUntilTheKeyActs(true, warm), 1);
        lateUpdateReader = std::max(lateUpdateReader, StepsUntilTheKeyActs(false, warm));
    }
    EXPECT_EQ(lateUpdateReader, 2) << "read in Update, a key misses the steps of its own frame";
}
