#pragma once
// An enemy whose cells orbit it, spread evenly around one oval. The anchor's
// local scale is the oval; its child sprites draw the orbit.

#include "enemies/EnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace Quorvel {

class AroundingEnemyController : public EnemyController {
public:
    Engine::Ref<Engine::GameObject> anchor;
    /// Authored for the editor; not read during play.
    float RotationDegree = 0.0f;
    Engine::Vec2 OrbitScale{1.0f, 1.0f};

    AroundingEnemyController() { EnemyType = EEnemyType::MoveRound; }

    /// Reads ArounderData: each cell's offset, speed and direction, the orbit colour and oval.
    void SetData(const std::string& json) override;
    std::string GetData() const override;
    void Refresh() { StartMotion(); }

protected:
    /// Cell i of n starts at fraction i / n of a revolution.
    void StartMotion() override;
};

}  // namespace Quorvel
