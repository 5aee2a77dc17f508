#pragma once
// Names of the effect templates (engine TemplateRegistry names), authored in
// content/library/particles.json. Lives beside Library.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace Quorvel {

class ParticleLibrary : public Engine::Component {
public:
    /// Stage-leaving portals; one is chosen at random.
    std::vector<std::string> Portals;
    std::string BallExplosion;
    std::string EnemyArmorFragment;
    std::string ComboTypoEffect;
    std::string NinjaParticle_;
    std::string HeartParticle_;
    std::string CannonBallParticle;
    std::string CoreExploParticle_;
    std::string LayerExploParticle_;
    std::string ClearTypoParticle;
    std::string BallTimeoutExplosion;
    std::string BallFalldownExplosion;
    std::string BallHyperShotMissSmoke;
    std::string BallHyperBackBlast;
    std::string WallBoundWaveParticle_;

    /// Replaces the fields from a document; bad fields are logged (file and
    /// field) and left empty. False when the document cannot be read at all.
    bool LoadFromFile(const std::string& path);
    bool LoadFromText(std::string_view jsonText, std::string_view sourceName);

private:
    void Fill(const nlohmann::json& doc, std::string_view source);
};

}  // namespace Quorvel
