#pragma once
// The authored looks and geometry of the enemy templates, read from
// content/templates/enemies.json. Every value has a built-in default; bad
// values are logged with the file and the field's path and keep it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/ParticleEffect.h"
#include "types/EEnemyPart.h"
#include "types/EEnemyShape.h"
#include "types/EEnemyType.h"

namespace Quorvel {

struct ShapeLook {
    int Sides = 6;
    float Rotation = 0.0f;
    float Size = 1.0f;
};

struct PartLook {
    float Radius = 1.0f;
    float Width = 0.3f;
    Engine::Color Tint = Engine::Color::White();
    float GlowSize = 0.4f;
    float GlowIntensity = 0.8f;
    int SortingOrder = 10;
    float OutlineWidth = 0.1f;
    int Spots = 0;
};

struct SpriteLook {
    float Radius = 0.2f;
    float Thickness = 0.08f;
    float ColliderRadius = 0.24f;
    Engine::Color Tint = Engine::Color::White();
    Engine::Color LineTint = Engine::Color::White();
    float GlowSize = 0.4f;
    float GlowIntensity = 1.0f;
    float Gap = 0.22f;
    int SortingOrder = 10;
    int Count = 1;
};

struct ShieldArc {
    float Radius = 2.3f;
    float Width = 0.24f;
    float Arc = 180.0f;
    float Start = 0.0f;
};

struct EffectLook {
    std::string Kind;
    int Count = 24;
    Engine::ParticleRange Speed{2.0f, 6.0f};
    Engine::ParticleRange Lifetime{0.4f, 0.8f};
    Engine::ParticleRange Size{0.1f, 0.3f};
    Engine::Color Color = Engine::Color::White();
    float Gravity = 0.0f;
    float Radius = 0.0f;
};

struct EnemyLooks {
    std::map<EEnemyShape, ShapeLook> Shapes;
    std::map<EEnemyPart, PartLook> Parts;
    SpriteLook Spot{0.2f, 0.08f, 0.24f, {1.0f, 0.35f, 0.3f, 1.0f}, Engine::Color::White(), 0.35f, 1.0f, 0.22f, 16, 1};
    SpriteLook Marker{0.36f, 0.08f, 0.0f, {1.0f, 0.2f, 0.25f, 1.0f}, Engine::Color::White(), 0.6f, 1.6f, 0.0f, 17, 1};
    SpriteLook PathPoint{0.14f, 0.0f, 0.0f, {1, 1, 1, 0.8f}, {1, 1, 1, 0.55f}, 0.0f, 0.0f, 0.22f, 4, 1};
    SpriteLook Orbit{2.4f, 0.05f, 0.0f, {1, 1, 1, 0.35f}, Engine::Color::White(), 0.0f, 0.0f, 0.0f, 3, 1};
    SpriteLook CutSceneBall{0.5f, 0.0f, 0.5f, {1, 1, 1, 1}, Engine::Color::White(), 0.8f, 1.4f, 0.0f, 50, 1};
    SpriteLook Heart{0.2f, 0.0f, 0.0f, {1, 1, 1, 0.95f}, Engine::Color::White(), 0.45f, 1.2f, 0.0f, 15, 1};
    SpriteLook Shield{0.0f, 0.0f, 0.0f, {0.3f, 1.0f, 0.75f, 1.0f}, Engine::Color::White(), 0.45f, 1.0f, 0.0f, 11, 18};
    std::map<EEnemyType, std::vector<ShieldArc>> ShieldLayouts;
    std::map<std::string, EffectLook> Effects;
};

/// The looks in `file`; the defaults (with an error line) when it is missing or malformed.
std::shared_ptr<const EnemyLooks> LoadEnemyLooks(const std::string& file);

}  // namespace Quorvel
