#pragma once
// The run's score components, counted from the score events. The counters are
// static so the result screens read them without a reference; they are reset
// at every run start.

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Singleton.h"
#include "play/ScoreManagerState.h"

namespace Quorvel {

class ScoreManager : public Engine::Component, public Engine::SingleInstance<ScoreManager> {
public:
    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static ScoreManagerState& State();

    /// The bonus-game pickups are not part of it.
    static int TotalScore() { return State().Attack + State().Kill + State().Combo + State().Weakpoint + State().Time; }
    static void ResetScore();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnPartHit();
    void OnCoreHit();
    void OnCombo();
    void OnWeakpointHit();
    void OnTimeSave(Engine::TimeSpan span);
    void OnPickGold();
    void OnPickGem();
};

}  // namespace Quorvel
