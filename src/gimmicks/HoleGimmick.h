#pragma once
// A pair of holes: the ball falls into one, travels hidden to the other and
// is shot out of it. Input is blocked for the whole transfer, and neither
// hole notices a ball while one is under way.

#include <array>

#include "gimmicks/GimmickData.h"
#include "gimmicks/GimmickFlash.h"
#include "gimmicks/GimmickParent.h"

namespace Quorvel {

class HoleGimmick : public GimmickParent {
public:
    std::array<Engine::Ref<GimmickFlash>, 2> Flash;
    std::array<Engine::Ref<Engine::GameObject>, 2> Hole;
    /// In front of each hole: where the ball comes out.
    std::array<Engine::Ref<Engine::GameObject>, 2> FirePoint;
    /// The zones that notice the ball, one per hole.
    std::array<Engine::Ref<Engine::GameObject>, 2> Trigger;
    float HolePower = 240.0f;
    float MoveDuration = 1.2f;
    float DelayDuration = 0.3f;

    /// The main ball fell into hole `index` (0 or 1).
    void OnHole(int index);
    bool IsTransferring() const { return transfer.IsRunning(); }

    void SetData(const std::string& data) override;
    std::string GetData() const override;

private:
    Engine::Routine Transfer(int index);
    void SetTriggersActive(bool active);

    Engine::RoutineHandle transfer;
};

}  // namespace Quorvel
