#pragma once
// The operations every input controller offers to the touch layer. Exactly
// one controller is current at a time; TouchInputManager calls these.

namespace Quorvel {

class IInputController {
public:
    virtual ~IInputController() = default;

    virtual bool IsInitialized() const = 0;
    virtual void SetInitialized(bool value) = 0;
    /// Once, the first time the controller's mode is chosen.
    virtual void Initialize() = 0;
    /// Each frame while the controller is current.
    virtual void ModeUpdate() = 0;
    /// The controller became current (after it was enabled and initialised).
    virtual void OnModeIn() = 0;
    /// The controller stops being current (before it is disabled).
    virtual void OnModeOut() = 0;
};

}  // namespace Quorvel
