#pragma once
// The stage-progress display of the cut scene, set up at every stage change.
// The cut-scene view installs it when it is built; this base shows nothing.

namespace Quorvel {

struct StageTransition;

class IStageLocation {
public:
    virtual ~IStageLocation() = default;
    virtual void SetupLocation(const StageTransition& /*transition*/) {}
};

}  // namespace Quorvel
