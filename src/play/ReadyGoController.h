#pragma once
// The signs shown before the first ball of a run ("Ready", then "Go"). Each
// sign waits, fades in, stays and fades out by its own authored timings, in
// the order of its Index. The sign named "Go" brings the ball in as soon as
// its turn comes, before its own delay, so the ball is on its way while "Go"
// is still to appear.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Quorvel::Engine {
class CanvasGroup;
}

namespace Quorvel {

class ReadyGoController : public Engine::Component {
public:
    struct SignalData {
        std::string name;
        int Index = 0;
        /// The sign's display; its group's alpha is the sign's opacity.
        Engine::Ref<Engine::CanvasGroup> Sign;
        float Delay = 0.0f;
        float Show = 0.0f;
        float Still = 0.0f;
        float Hide = 0.0f;
    };

    std::vector<SignalData> Signal;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    bool IsNoticing() const { return noticing.IsRunning(); }

private:
    void OnReadyToStartFirstStage();
    void HideAll();
    Engine::Routine Notice();
    Engine::Routine Fade(Engine::CanvasGroup* sign, float from, float to, float seconds);

    Engine::RoutineHandle noticing;
};

}  // namespace Quorvel
