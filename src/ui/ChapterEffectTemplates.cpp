/*
 * Turns the authored chapter break effects into object templates. Registration loads the particles
 * file, checks each entry's Kind and registers a builder under the entry's name. When a template
 * is built, the builder adds the particle layers to the root and its children, then the break
 * component that refers to the root's effect.
 */
#include "ui/ChapterEffectTemplates.h"

#include <memory>

#include "ball/BallContentReader.h"
#include "content/ContentDirectory.h"
#include "enemies/CoreExploParticle.h"
#include "enemies/FragmentParticle.h"
#include "enemies/LayerExploParticle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/render/ParticleEffect.h"

namespace Quorvel {

namespace {

constexpr std::string_view Category = "ChapterSkin";

// Break effects are one-shot: no emission of their own unless authored, not playing on awake;
// the part's effector plays them and their component destroys them afterwards.
void ReadLayer(const BallContentReader& read, const nlohmann::json& layer, Engine::ParticleEffect& fx,
               const std::string& where) {
    // These defaults must come before read.Particle, so that whatever it writes to fx wins.
    fx.Looping = false;
    fx.PlayOnAwake = false;
    fx.EmissionRate = 0.0f;
    fx.Duration = 0.2f;
    fx.Drag = 1.5f;
    fx.SortingOrder = 30;
    read.Particle(layer, fx, where);
}

void Build(Engine::GameObject& root, const std::shared_ptr<const BallContentReader>& read, const nlohmann::json& entry,
           const std::string& where) {
    const auto found = entry.find("Layers");
    // Without a "Layers" member this falls back to the entry itself, which is an object and not an
    // array, so the error branch below reports it.
    const nlohmann::json& layers = found != entry.end() ? *found : entry;
    // Added before the layers are checked, so the break component has an effect to refer to even
    // when the list is bad.
    auto& fx = root.AddComponent<Engine::ParticleEffect>();
    if (!layers.is_array() || layers.empty()) {
        Engine::Log::Error(Category, "{}: {}.Layers must be a list of particle layers; the effect shows nothing",
                           read->Source(), where);
    } else {
        ReadLayer(*read, layers[0], fx, where + ".Layers[0]");
        // Layer 0 is already on the root, so children start at 1: a list of three layers gives
        // "Layer1" and "Layer2".
        for (std::size_t i = 1; i < layers.size(); ++i) {
            Engine::GameObject& child = root.GetScene().CreateObject("Layer" + std::to_string(i), &root.GetTransform());
            ReadLayer(*read, layers[i], child.AddComponent<Engine::ParticleEffect>(),
                      where + ".Layers[" + std::to_string(i) + "]");
        }
    }
    const std::string kind = entry.value("Kind", std::string("Core"));
    BreakParticle* effect = nullptr;
    if (kind == "Layer") {
        effect = &root.AddComponent<LayerExploParticle>();
    } else if (kind == "Armor") {
        effect = &root.AddComponent<FragmentParticle>();
    } else {
        // Registration admits only three kinds, so this branch handles "Core".
        effect = &root.AddComponent<CoreExploParticle>();
    }
    effect->particle = Engine::Ref<Engine::ParticleEffect>(fx);
}

}  // namespace

void RegisterChapterEffectTemplates(Engine::TemplateRegistry& registry) {
    RegisterChapterEffectTemplates(registry, ContentDirectory::PathOf("library/particles.json"));
}

int RegisterChapterEffectTemplates(Engine::TemplateRegistry& registry, const std::string& particlesFile) {
    // The reader and document are shared because the registered builders capture them and use them
    // after this function returns.
    auto read = std::make_shared<const BallContentReader>(particlesFile);
    const auto doc = std::make_shared<const nlohmann::json>(BallContentReader::Load(particlesFile));
    const nlohmann::json& effects = read->Member(*doc, "ChapterEffects", "");
    if (!effects.is_object()) return 0;
    int count = 0;
    for (const auto& [name, entry] : effects.items()) {
        const std::string where = "ChapterEffects." + name;
        // An entry that is not an object gets an empty kind, which fails the check below and is
        // skipped with the same message.
        const std::string kind = entry.is_object() ? entry.value("Kind", std::string()) : std::string();
        if (kind != "Core" && kind != "Layer" && kind != "Armor") {
            Engine::Log::Error(Category, "{}: {}.Kind must be \"Core\", \"Layer\" or \"Armor\"; the effect is skipped",
                               particlesFile, where);
            continue;
        }
        registry.Register(name, [read, doc, name, where](Engine::GameObject& root) {
            Build(root, read, doc->at("ChapterEffects").at(name), where);
        });
        // Skipped entries do not reach this line, so the result counts registered effects only.
        ++count;
    }
    return count;
}

}  // namespace Quorvel
