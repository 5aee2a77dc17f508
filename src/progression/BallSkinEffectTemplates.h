#pragma once
// The ball skins' own effects (tails, glows, emitted sparks), authored under
// "Effects" in content/progression/ballskins.json in the ball effects' format
// and registered as "BallSkin.Effect.<name>" so skin records can name them.

#include <string>
#include <string_view>

namespace Quorvel::Engine {
class TemplateRegistry;
}  // namespace Quorvel::Engine

namespace Quorvel {

inline constexpr std::string_view BallSkinEffectPrefix = "BallSkin.Effect.";

void RegisterBallSkinEffectTemplates(Engine::TemplateRegistry& registry);
/// Registers the effects of `skinsFile`; returns how many. A bad file registers none (logged).
int RegisterBallSkinEffectTemplates(Engine::TemplateRegistry& registry, const std::string& skinsFile);

}  // namespace Quorvel
