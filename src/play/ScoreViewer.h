#pragma once
// A rolling number: the text flickers through random digits of the final
// value's length, then the real digits settle from the right one at a time,
// and the number ends formatted with thousands separators. Fast ends at once.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Quorvel::Engine {
class Text;
}

namespace Quorvel {

class ScoreViewer : public Engine::Component {
public:
    Engine::Ref<Engine::Text> Score;
    /// Seconds of flicker before the first digit settles.
    float allDuration = 0.6f;
    /// Seconds of flicker before each further digit settles.
    float eachDuration = 0.12f;
    int FinalScore = 0;
    int tempScore = 0;

    /// Rolls to `finalScore`; a zero ends at once unless `forceRoll`.
    void Roll(int finalScore, bool forceRoll);
    /// Ends at once showing `finalScore`.
    void Fast(int finalScore);
    /// Stops the flicker where it is; the number does not end.
    void StopRolling();
    bool IsRolling() const { return rolling.IsRunning(); }
    /// Empties the text.
    void Clear();

    /// The random text of `formatted`'s shape: digits replaced, separators kept.
    static std::string Scramble(const std::string& formatted, std::size_t keepFromRight);

protected:
    /// Runs whenever the number ends (rolled out or Fast).
    virtual void OnEnd() {}

private:
    Engine::Routine Rolling(std::string formatted);
    void Show(const std::string& text);
    void End(bool playSound);

    Engine::RoutineHandle rolling;
};

}  // namespace Quorvel
