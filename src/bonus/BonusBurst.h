#pragma once
// A one-shot burst effect of the bonus track: it plays when spawned and
// removes its object after Lifetime seconds.

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Quorvel {

class BonusBurst final : public Engine::Component {
public:
    float Lifetime = 0.8f;

    void Start() override { StartRoutine(Expire()); }

private:
    Engine::Routine Expire() {
        co_await Engine::Wait::Seconds(Lifetime);
        Owner().Destroy();
    }
};

}  // namespace Quorvel
