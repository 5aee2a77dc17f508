#pragma once
// The sprites of one enemy part template, one per sprite type; the chapter
// skin says which type to show.

#include <memory>
#include <vector>

#include "platform/render/Sprite.h"
#include "types/EEnemyPart.h"
#include "types/EEnemyShape.h"
#include "types/ESpriteType.h"

namespace Quorvel {

struct SpriteTypeSet {
    ESpriteType SpriteType = ESpriteType::Normal;
    Engine::Sprite Sprite;
};

struct EnemyPartSkinData {
    EEnemyShape EnemyShape = EEnemyShape::Triangle;
    EEnemyPart EnemyPart = EEnemyPart::Core;
    std::vector<SpriteTypeSet> SpriteSets;

    /// The sprite of the first set of that type, or null when the skin has none.
    const Engine::Sprite* GetSprite(ESpriteType type) const {
        for (const SpriteTypeSet& set : SpriteSets) {
            if (set.SpriteType == type) return &set.Sprite;
        }
        return nullptr;
    }
};

/// Skin data is authored once per template and shared by every part built from it.
using EnemyPartSkinHandle = std::shared_ptr<const EnemyPartSkinData>;

}  // namespace Quorvel
