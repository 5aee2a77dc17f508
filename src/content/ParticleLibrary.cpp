/*
 * Fills the effect template names from a JSON document. The file and text loaders differ only in
 * how they obtain the document; both hand it to Fill, which overwrites the single names through a
 * table and then rebuilds the portal list. A document that cannot be read or parsed stops before
 * Fill, so the names loaded earlier remain.
 */
#include "content/ParticleLibrary.h"

#include <utility>

#include "content/JsonContent.h"
#include "platform/core/Log.h"

namespace Quorvel {

namespace {
constexpr std::string_view Category = "Library";
}  // namespace

bool ParticleLibrary::LoadFromFile(const std::string& path) {
    auto doc = JsonContent::ReadFile(path, Category);
    if (!doc) return false;
    Fill(*doc, path);
    return true;
}

bool ParticleLibrary::LoadFromText(std::string_view jsonText, std::string_view source) {
    auto doc = JsonContent::Parse(jsonText, source, Category);
    if (!doc) return false;
    Fill(*doc, source);
    return true;
}

void ParticleLibrary::Fill(const nlohmann::json& doc, std::string_view source) {
    // Pairs each JSON key with a pointer to the member it fills. Some members end in an underscore
    // that their key lacks, so the key must be spelt out; a new single-name field needs a row here
    // to be loaded.
    const std::pair<const char*, std::string ParticleLibrary::*> fields[] = {
        {"BallExplosion", &ParticleLibrary::BallExplosion},
        {"EnemyArmorFragment", &ParticleLibrary::EnemyArmorFragment},
        {"ComboTypoEffect", &ParticleLibrary::ComboTypoEffect},
        {"NinjaParticle", &ParticleLibrary::NinjaParticle_},
        {"HeartParticle", &ParticleLibrary::HeartParticle_},
        {"CannonBallParticle", &ParticleLibrary::CannonBallParticle},
        {"CoreExploParticle", &ParticleLibrary::CoreExploParticle_},
        {"LayerExploParticle", &ParticleLibrary::LayerExploParticle_},
        {"ClearTypoParticle", &ParticleLibrary::ClearTypoParticle},
        {"BallTimeoutExplosion", &ParticleLibrary::BallTimeoutExplosion},
        {"BallFalldownExplosion", &ParticleLibrary::BallFalldownExplosion},
        {"BallHyperShotMissSmoke", &ParticleLibrary::BallHyperShotMissSmoke},
        {"BallHyperBackBlast", &ParticleLibrary::BallHyperBackBlast},
        {"WallBoundWaveParticle", &ParticleLibrary::WallBoundWaveParticle_},
    };
    // The fallback is an empty string and not the current value, so on a reload a key that has
    // gone missing clears the old name.
    for (const auto& [key, member] : fields) this->*member = JsonContent::ReadString(doc, key, {}, source, Category);

    // Cleared before the lookup, so a document without Portals, which is accepted silently, leaves
    // the list empty instead of keeping old entries.
    Portals.clear();
    auto it = doc.find("Portals");
    if (it == doc.end()) return;
    if (!it->is_array()) {
        Engine::Log::Error(Category, "{}: field 'Portals' must be an array of template names", source);
        return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        // Bad entries are dropped one by one: ["A", "", 5, "B"] gives A and B, with errors for
        // indexes 1 and 2. The logged index is the position in the file, which can differ from the
        // one in Portals.
        if ((*it)[i].is_string() && !(*it)[i].get<std::string>().empty()) {
            Portals.push_back((*it)[i].get<std::string>());
        } else {
            Engine::Log::Error(Category, "{}: Portals[{}] must be a template name; skipped", source, i);
        }
    }
}

}  // namespace Quorvel
