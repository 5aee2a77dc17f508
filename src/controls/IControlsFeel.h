#pragma once
// What the control modes ask of the balance data and the music. The assembly
// installs it; this base pushes with the loaded force balance (else its
// authored default) and leaves the music alone.

namespace Quorvel {

class IControlsFeel {
public:
    virtual ~IControlsFeel() = default;
    /// Impulse of the launch and of a hyper shot.
    virtual float HyperVelocity();
    /// Music pitch while a hyper shot is aimed: true slow, false normal.
    virtual void SetMusicSlow(bool /*slow*/) {}
};

}  // namespace Quorvel
