#pragma once
// Runs the boot audit once the main scene has settled (its first Update, after
// every component's Awake and Start) and stops the program with exit code 1
// when a hook, binding, view or popup is missing, or a button would stay
// silent when tapped: a game that is not wired must not pretend to play.

#include "platform/core/Component.h"

namespace Quorvel::App {

class BootAuditor : public Engine::Component {
public:
    static constexpr int FailureExitCode = 1;

    void Update() override;
    bool Passed() const { return passed; }
    bool Ran() const { return ran; }

private:
    bool ran = false;
    bool passed = false;
};

}  // namespace Quorvel::App
