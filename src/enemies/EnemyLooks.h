#pragma once
// The authored looks and geometry of the enemy templates, read from
// content/templates/enemies.json. Every value has a built-in default; bad
// values are logged with the file and the field's path and keep it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "enemies/EEnemyPart.h"
#include "enemies/EEnemyShape.h"
#include "enemies/EEnemyType.h"
#include "platform/core/Math.h"
#include "platform/render/ParticleEffect.h"

namespace Quorvel {

struct ShapeLook {
    int sides = 6;
    float rotation = 0.0f;
    float size = 1.0f;
};

struct PartLook {
    float radius = 1.0f;
    float width = 0.3f;
    Engine::Color tint = Engine::Color::White();
    float glowSize = 0.4f;
    float glowIntensity = 0.8f;
    int sortingOrder = 10;
    float outlineWidth = 0.1f;
    int spots = 0;
};

struct SpriteLook {
    float radius = 0.2f;
    float thickness = 0.08f;
    float colliderRadius = 0.24f;
    Engine::Color tint = Engine::Color::White();
    Engine::Color lineTint = Engine::Color::White();
    float glowSize = 0.4f;
    float glowIntensity = 1.0f;
    float gap = 0.22f;
    int sortingOrder = 10;
    int count = 1;
};

struct ShieldArc {
    float radius = 2.3f;
    float width = 0.24f;
    float arc = 180.0f;
    float start = 0.0f;
};

struct EffectLook {
    std::string kind;
    int count = 24;
    Engine::ParticleRange speed{2.0f, 6.0f};
    Engine::ParticleRange lifetime{0.4f, 0.8f};
    Engine::ParticleRange size{0.1f, 0.3f};
    Engine::Color color = Engine::Color::White();
    float gravity = 0.0f;
    float radius = 0.0f;
};

struct EnemyLooks {
    std::map<EEnemyShape, ShapeLook> shapes;
    std::map<EEnemyPart, PartLook> parts;
    SpriteLook spot{0.2f, 0.08f, 0.24f, {1.0f, 0.35f, 0.3f, 1.0f}, Engine::Color::White(), 0.35f, 1.0f, 0.22f, 16, 1};
    SpriteLook marker{0.36f, 0.08f, 0.0f, {1.0f, 0.2f, 0.25f, 1.0f}, Engine::Color::White(), 0.6f, 1.6f, 0.0f, 17, 1};
    SpriteLook pathPoint{0.14f, 0.0f, 0.0f, {1, 1, 1, 0.8f}, {1, 1, 1, 0.55f}, 0.0f, 0.0f, 0.22f, 4, 1};
    SpriteLook orbit{2.4f, 0.05f, 0.0f, {1, 1, 1, 0.35f}, Engine::Color::White(), 0.0f, 0.0f, 0.0f, 3, 1};
    SpriteLook heart{0.2f, 0.0f, 0.0f, {1, 1, 1, 0.95f}, Engine::Color::White(), 0.45f, 1.2f, 0.0f, 15, 1};
    SpriteLook shield{0.0f, 0.0f, 0.0f, {0.3f, 1.0f, 0.75f, 1.0f}, Engine::Color::White(), 0.45f, 1.0f, 0.0f, 11, 18};
    std::map<EEnemyType, std::vector<ShieldArc>> shieldLayouts;
    std::map<std::string, EffectLook> effects;
};

/// The looks in `file`; the defaults (with an error line) when it is missing or malformed.
std::shared_ptr<const EnemyLooks> LoadEnemyLooks(const std::string& file);

}  // namespace Quorvel
