/*
 * Turns each entry under "Effects" in a skins file into a registered template that adds a particle
 * effect to the object being built. The file is loaded at registration; the settings are applied
 * at each instantiation.
 */
#include "progression/BallSkinEffectTemplates.h"

#include <memory>

#include "ball/BallContentReader.h"
#include "content/ContentDirectory.h"
#include "platform/core/GameObject.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/render/ParticleEffect.h"

namespace Quorvel {

void RegisterBallSkinEffectTemplates(Engine::TemplateRegistry& registry) {
    RegisterBallSkinEffectTemplates(registry, ContentDirectory::PathOf("progression/ballskins.json"));
}

int RegisterBallSkinEffectTemplates(Engine::TemplateRegistry& registry, const std::string& skinsFile) {
    auto read = std::make_shared<const BallContentReader>(skinsFile);
    const nlohmann::json doc = BallContentReader::Load(skinsFile);
    const nlohmann::json& effects = read->Member(doc, "Effects", "");
    int count = 0;
    for (const auto& [name, settings] : effects.items()) {
        // The callback outlives this function, so it shares the reader and holds its own copies of
        // the name and settings; a reference into doc would dangle.
        registry.Register(std::string(BallSkinEffectPrefix) + name,
                          [read, name = name, fx = settings](Engine::GameObject& root) {
                              read->Particle(fx, root.AddComponent<Engine::ParticleEffect>(), "Effects." + name);
                          });
        ++count;
    }
    return count;
}

}  // namespace Quorvel
