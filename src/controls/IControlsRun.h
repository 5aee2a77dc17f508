#pragma once
// What the control modes ask of the run controller: the hyper gauge, the
// stage timer and the run's ball speed. The run controller installs it while
// it lives; this base answers from the hyper gauge alone and runs no timer.

namespace Quorvel {

class IControlsRun {
public:
    virtual ~IControlsRun() = default;
    /// Whether a hyper shot may be fired. Base: the hyper gauge holds a point.
    virtual bool HasHyperShot();
    /// Refills the hyper gauge. Base: the gauge's ReFill.
    virtual void RefillHyper();
    /// Starts the stage timer.
    virtual void RunTimer() {}
    /// Marks the stage timer as meant to be running.
    virtual void SetTimeCalculating(bool /*value*/) {}
    /// The run's additional ball speed rate.
    virtual float AdditionalBallSpeedRate() { return 0.0f; }
};

}  // namespace Quorvel
