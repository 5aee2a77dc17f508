#pragma once
// What the loading screen asks of the trusted clock, which starts after the
// framework. The trusted clock installs it while it lives; this base is the
// answer without one: no trusted time, and no request has ended, so the
// loading screen waits for its time limit.

namespace Quorvel {

class ITrustedClockGate {
public:
    virtual ~ITrustedClockGate() = default;
    /// True once a trusted time has been fetched.
    virtual bool TrustedTimeIsValid() { return false; }
    /// True once the clock's request has ended, whatever its answer.
    virtual bool TrustedTimeRequestEnded() { return false; }
};

}  // namespace Quorvel
