#pragma once
// The run's score components, counted from the score events. The counters are
// static so the result screens read them without a reference; they are reset
// at every run start.

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Singleton.h"

namespace Quorvel {

class ScoreManager : public Engine::Component, public Engine::SingleInstance<ScoreManager> {
public:
    static inline int Attack = 0;
    static inline int Kill = 0;
    static inline int Combo = 0;
    static inline int Weakpoint = 0;
    static inline int Time = 0;
    static inline int BonusGold = 0;
    static inline int BonusGem = 0;

    /// The bonus-game pickups are not part of it.
    static int TotalScore() { return Attack + Kill + Combo + Weakpoint + Time; }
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
