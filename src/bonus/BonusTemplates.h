#pragma once
// Object templates and the scene piece of the bonus game.
//
// Templates (RegisterBonusTemplates), named in content/library/templates.json:
//   "Bonus.Wave"           one wave: 3 x 3 wall blocks and 3 x 5 coin slots (Wave)
//   "Bonus.Deco"           one decoration row: rails, lane dashes and side glows (BonusDeco)
//   "Bonus.Ball"           the bonus ball (BonusBall with BallSlider)
//   "Bonus.Muzzle.<Kind>"  the bursts shown where the track's objects vanish at the end
// Scene piece:
//   BuildBonusGame  the manager, the hidden board with its track, ball,
//                   recyclers, camera (snapshot Bonus), signs, speed lines and
//                   its own input canvas (start button, lane pad)
// Geometry and colours come from content/templates/bonus.json (BonusLook).

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"

namespace Quorvel {

inline constexpr const char* BonusWaveTemplate = "Bonus.Wave";
inline constexpr const char* BonusDecoTemplate = "Bonus.Deco";
inline constexpr const char* BonusBallTemplate = "Bonus.Ball";

void RegisterBonusTemplates(Engine::TemplateRegistry& registry);

/// The whole bonus game under `parent` (a world object, or null for the
/// scene root). Call after RegisterBonusTemplates (and the ball templates,
/// whose effects dress the ball). The board starts shown and hides itself when
/// first run; QVEvent.RunBonusGame shows it.
Engine::GameObject& BuildBonusGame(Engine::Scene& scene, Engine::Transform* parent);

}  // namespace Quorvel
