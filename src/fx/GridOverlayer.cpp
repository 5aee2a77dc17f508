/*
 * Moves a grid line across the view in one pass. MoveHorizontal or MoveVertical places the line,
 * resets the distance and starts Step, which translates it frame by frame until it has gone
 * stopDistance and then calls Stop. The two axis flags pick the queue that Stop returns the line
 * to, so exactly one is set before a pass.
 */
#include "fx/GridOverlayer.h"

#include <cmath>

#include "fx/BackgroundGridOverlayController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

namespace Quorvel {

float GridOverlayer::CameraY() {
    Engine::Runtime* rt = Engine::Runtime::CurrentOrNull();
    Engine::RenderSystem* render = rt ? Engine::RenderSystem::Of(*rt) : nullptr;
    Engine::Camera* camera = render ? render->MainCamera() : nullptr;
    return camera ? camera->GetTransform().Position().y : 0.0f;
}

void GridOverlayer::MoveHorizontal(float height, int direction, float speed) {
    isHorizontal = true;
    isVertical = false;
    Owner().SetActive(true);
    StopRoutine(moving);
    StartPosition = {-static_cast<float>(direction) * HorizontalStart, CameraY() + height, 0.0f};
    GetTransform().SetPosition(StartPosition);
    stopDistance = 2.0f * HorizontalStart;
    moveDistance = 0.0f;
    if (direction == -1 || direction == 1) {
        moving = StartRoutine(Step({static_cast<float>(direction) * speed, 0.0f, 0.0f}, true));
    }
}

void GridOverlayer::MoveVertical(float x, int direction, float speed) {
    isVertical = true;
    isHorizontal = false;
    Owner().SetActive(true);
    StopRoutine(moving);
    StartPosition = {x, CameraY() - static_cast<float>(direction) * VerticalStart, 0.0f};
    GetTransform().SetPosition(StartPosition);
    stopDistance = 2.0f * VerticalStart;
    moveDistance = 0.0f;
    if (direction == -1 || direction == 1) {
        moving = StartRoutine(Step({0.0f, static_cast<float>(direction) * speed, 0.0f}, false));
    }
}

Engine::Routine GridOverlayer::Step(Engine::Vec3 velocity, bool alongX) {
    while (moveDistance < stopDistance) {
        GetTransform().Translate(velocity * Engine::Time::DeltaTime());
        const Engine::Vec3 p = GetTransform().Position();
        // Measured from the start position, so the sign of the velocity does not matter.
        moveDistance = alongX ? std::fabs(p.x - StartPosition.x) : std::fabs(p.y - StartPosition.y);
        co_await Engine::Wait::NextFrame();
    }
    Stop();
}

void GridOverlayer::Stop() {
    if (BackgroundGridOverlayController* c = Controller.Get()) {
        if (isHorizontal) c->EnqueueToHorizontalQueue(*this);
        if (isVertical) c->EnqueueToVerticalQueue(*this);
    }
    StopRoutine(moving);
    Owner().SetActive(false);
}

}  // namespace Quorvel
