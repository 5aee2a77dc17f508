#pragma once
// What the heart item asks of the play screen's heart counter: its charged
// flag, its spent flag and marking the revive spent. The assembly installs
// it; this base is never charged and never spent.

namespace Quorvel {

class IHeartCounter {
public:
    virtual ~IHeartCounter() = default;
    /// The heart counter has counted down to zero.
    virtual bool HeartCharged() { return false; }
    /// The heart's revive was spent this run.
    virtual bool HeartUsed() { return false; }
    virtual void MarkHeartUsed() {}
};

}  // namespace Quorvel
