#pragma once
// The catch zone's display: it colours the zone as the ball comes and goes,
// slows time while the ball is back in the zone after the launch, plays the
// line and charge effects, and sizes the zone to a height.
//
// FirstExit is per stage: the first exit after a stage set-up or a ball
// creation is the launch and leaves the time scale alone; every later return
// to the zone slows time and every later exit restores it.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "types/EZoneState.h"

namespace Quorvel::Engine {
class BoxCollider;
class ParticleEffect;
class SpriteRenderer;
}  // namespace Quorvel::Engine

namespace Quorvel {

struct CatcherAreaViewerState;

class CatcherAreaViewer : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteRenderer> ZoneSprite;
    Engine::Ref<Engine::GameObject> LineNovaOffsetHeight;
    Engine::Ref<Engine::GameObject> LineNovaOffset;
    Engine::Ref<Engine::ParticleEffect> LineNovaParticle;
    Engine::Color ZoneInColor{0.2f, 1.0f, 0.45f, 0.22f};
    Engine::Color ZoneOutColor{0.2f, 0.5f, 1.0f, 0.14f};
    Engine::Ref<Engine::BoxCollider> ZoneCollider;
    std::array<Engine::Ref<Engine::ParticleEffect>, 2> ChargeLightningParticle;
    Engine::Ref<Engine::ParticleEffect> ChargeExplosionParticle;
    Engine::Vec3 LightningOffset{0.7f, 0.0f, 0.0f};

    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static CatcherAreaViewerState& State();

    void UpdateCatchZoneState(EZoneState state);
    void Resetup();
    void ShowCatchingEffect();
    Engine::Vec3 ZoneCenter() const;
    void SetZoneHeight(float height);

    void Awake() override;
    void OnDestroy() override;

private:
    void PlaceChargeEffects(Engine::Vec3 ball);
};

}  // namespace Quorvel
