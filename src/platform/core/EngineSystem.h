#pragma once
// A module of the engine (physics, rendering, UI, input, audio, network) that
// takes part in the frame. The Runtime owns its systems and calls them in the
// order they were added, at these fixed points of the frame:
//   OnFrameBegin     before input (network polling, device events)
//   OnInput          poll input and dispatch pointer events
//   OnPhysicsStep    once per fixed step, after FixedUpdate (step, contacts)
//   OnAfterUpdate    after Update and the routines resumed by it
//   OnBeforeRender   after destruction; `alpha` in [0, 1) is how far the
//                    frame lies between the last two physics states
//   OnRender         draw the frame

namespace Quorvel::Engine {

class Runtime;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnFrameBegin(Runtime&) {}
    virtual void OnInput(Runtime&) {}
    virtual void OnPhysicsStep(Runtime&, float /*fixedDeltaTime*/) {}
    virtual void OnAfterUpdate(Runtime&) {}
    virtual void OnBeforeRender(Runtime&, float /*alpha*/) {}
    virtual void OnRender(Runtime&) {}
};

}  // namespace Quorvel::Engine
