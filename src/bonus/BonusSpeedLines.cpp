/*
 * Moves the streaks down in step with the board's speed and sends those that leave the bottom back
 * to the top at a new random x.
 */
#include "bonus/BonusSpeedLines.h"

#include "bonus/BonusGameBoard.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Quorvel {

void BonusSpeedLines::Respawn(Engine::LineRenderer& line, float y) {
    const float x = Engine::Random::StaticRange(-HalfWidth, HalfWidth);
    line.GetTransform().SetLocalPosition({x, y, 0.0f});
}

// Starting heights are spread over the whole area; otherwise the streaks would fall as one row.
void BonusSpeedLines::Start() {
    for (auto& ref : Lines) {
        if (Engine::LineRenderer* line = ref.Get())
            Respawn(*line, Engine::Random::StaticRange(-HalfHeight, HalfHeight));
    }
}

void BonusSpeedLines::Update() {
    const BonusGameBoard* board = Board.Get();
    const float speed = board ? board->Speed() : 0.0f;
    const float top = board ? board->MaxSpeed : 1.0f;
    // Without a board, or with a top speed of zero, this is 0 and the streaks are hidden.
    const float strength = top > 0.0f ? Engine::Mathf::Clamp01(speed / top) : 0.0f;
    const float dt = Engine::Time::DeltaTime();
    for (auto& ref : Lines) {
        Engine::LineRenderer* line = ref.Get();
        if (!line) continue;
        Engine::Transform& t = line->GetTransform();
        Engine::Vec3 p = t.LocalPosition();
        p.y -= speed * SpeedFactor * dt;
        if (p.y < -HalfHeight)
            Respawn(*line, HalfHeight);
        else
            t.SetLocalPosition(p);
        // Squaring holds the streaks faint at low speed: 20 of 36 gives 0.56, squared 0.31, so an
        // alpha of 0.5 becomes about 0.15.
        line->Tint = LineColor.WithAlpha(LineColor.a * strength * strength);
        line->Visible = strength > 0.0f;
    }
}

}  // namespace Quorvel
