#pragma once
// The satellite that circles the ball: a child of the ball turning by Speed ×
// weight degrees per second while its collider is on. It is shown for play
// and hidden (collider off, effect stopped) between stages.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class Collider2D;
class ParticleEffect;
class Renderer;
}  // namespace Quorvel::Engine

namespace Quorvel {

class SateliteWeapon : public Engine::Component {
public:
    Engine::Ref<Engine::Collider2D> Col2D;
    Engine::Ref<Engine::ParticleEffect> Effect;
    /// The satellite's body drawing, hidden with the effect.
    Engine::Ref<Engine::Renderer> Look;
    float Speed = 180.0f;
    float weight = 1.0f;

    void Show();
    void Hide();
    bool IsShown() const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void SetVisible(bool visible);
    void HideTemporary() { SetVisible(false); }
    void ShowTemporary() { SetVisible(IsShown()); }
};

}  // namespace Quorvel
