#pragma once
// The chapters' own break effects (armor fragments, layer and core
// explosions), authored under "ChapterEffects" in content/library/particles.json
// and registered as object templates so chapter skins can name them. Each
// effect is one or more particle layers played together: the first layer is
// the root, the others are its children.

#include <string>

namespace Quorvel::Engine {
class TemplateRegistry;
}  // namespace Quorvel::Engine

namespace Quorvel {

/// Registers every effect of the content's particles.json.
void RegisterChapterEffectTemplates(Engine::TemplateRegistry& registry);
/// Registers the effects of `particlesFile`; a bad file or entry is logged with the file and entry and skipped.
/// Returns the number of effects registered.
int RegisterChapterEffectTemplates(Engine::TemplateRegistry& registry, const std::string& particlesFile);

}  // namespace Quorvel
