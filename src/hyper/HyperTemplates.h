#pragma once
// Object templates and scene pieces of the hyper shot.
//
// Templates (RegisterHyperTemplates):
//   "Hyper.HoldParticle"          the swirl on the ball while a hyper press is held
//   "Hyper.ChargeNoticer"         the pooled recharge notice (ChargeNoticer)
//   "Effect.BallHyperBackBlast"   the pooled back-blast burst (HyperBackBlastParticle)
// Scene pieces:
//   BuildHyperGauge    the gauge (HyperCounterController and its pips) under a UI parent
//   BuildHyperWarning  the no-point warning (NoHyperWarningElement) under a UI parent
//   BuildHyperHUD      the aiming read-out (HyperHUD) in the world
//   BuildAimArrow      the aiming arrow (HyperArrowRecolor) in the world, hidden
// Looks come from content/templates/hyper.json (HyperLook).

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"

namespace Quorvel {

inline constexpr const char* HyperHoldParticleTemplate = "Hyper.HoldParticle";
inline constexpr const char* ChargeNoticerTemplate = "Hyper.ChargeNoticer";
inline constexpr const char* BallHyperBackBlastTemplate = "Effect.BallHyperBackBlast";

/// Registers the templates and connects the ball's back-blast and charge-notice
/// seam (IBallEffects) to the pooled effects.
void RegisterHyperTemplates(Engine::TemplateRegistry& registry);

/// `parent` must be a UI element (have a RectTransform). The gauge is anchored at the top centre.
Engine::GameObject& BuildHyperGauge(Engine::Scene& scene, Engine::Transform* parent);
/// `parent` must be a UI element. The warning sits under the gauge, transparent until it blinks.
Engine::GameObject& BuildHyperWarning(Engine::Scene& scene, Engine::Transform* parent);
Engine::GameObject& BuildHyperHUD(Engine::Scene& scene, Engine::Transform* parent);
Engine::GameObject& BuildAimArrow(Engine::Scene& scene, Engine::Transform* parent);

}  // namespace Quorvel
