#pragma once
// The gold and gems earned so far in a run, shown during play. Score turns
// into gold at every stage clear (10 points make 1 gold, the remainder carries
// over); bonus-game pickups count one each.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

namespace Quorvel::Engine {
class Text;
}

namespace Quorvel {

class EarningsManager : public Engine::Component, public Engine::SingleInstance<EarningsManager> {
public:
    /// A shown count that runs a callback whenever it changes.
    class Counter {
    public:
        int Show() const { return show; }
        void Set(int value) {
            show = value;
            if (OnChanged) OnChanged(show);
        }
        void Add(int amount) { Set(show + amount); }
        std::function<void(int)> OnChanged;

    private:
        int show = 0;
    };

    Engine::Ref<Engine::Text> GoldEarnings;
    Engine::Ref<Engine::Text> GemEarnings;
    int Score = 0;
    Counter Gold;
    Counter Gem;

    void Awake() override;
    void OnDestroy() override;
    void ResetManager();

private:
    void AddScore(int amount) { Score += amount; }
    void ConvertScoreToGold();
};

}  // namespace Quorvel
