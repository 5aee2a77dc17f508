#pragma once
// The part of a chapter's look that enemies read: which sprite of each part's
// skin to show, the body colour and the break-effect templates. The chapter
// skin record of the lobby fills one of these (IEnemyRun::CurrentChapterSkin).

#include <string>

#include "platform/core/Math.h"
#include "types/ESpriteType.h"

namespace Quorvel {

struct EnemyChapterSkin {
    ESpriteType EnemyBodySpriteType = ESpriteType::Normal;
    Engine::Color EnemyBodyColor = Engine::Color::White();
    /// Effect template names (engine TemplateRegistry); empty plays no particle.
    std::string ArmorExplosion;
    std::string LayerExplosion;
    std::string CoreExplosion;
};

}  // namespace Quorvel
