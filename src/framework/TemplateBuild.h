#pragma once
// Building object trees in templates: child objects that collide like their
// parent, and sprites with an optional glow. The subsystems' template
// builders use these instead of copies of their own.

#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace Quorvel::Engine {
class GameObject;
class SpriteRenderer;
}  // namespace Quorvel::Engine

namespace Quorvel::TemplateBuild {

/// A new child of `parent` at local position `local`, turned `degrees` about the screen normal, on the parent's
/// physics layer: a collider added to it later meets what its parent's colliders meet.
Engine::GameObject& Child(Engine::GameObject& parent, std::string name, Engine::Vec3 local = {}, float degrees = 0.0f);

/// The halo of a sprite: `Size` world units beyond its shape, drawn `Intensity` strong (above 1 more than once)
/// in `Tint`, or in the sprite's own tint at full opacity when none is given. A size of 0 means no halo and
/// leaves the renderer's glow settings at their defaults.
struct SpriteGlow {
    float Size = 0.0f;
    float Intensity = 0.8f;
    std::optional<Engine::Color> Tint;
};

/// A sprite renderer on `o` drawing `shape` in `tint` at draw order `order`.
Engine::SpriteRenderer& AddSprite(Engine::GameObject& o, Engine::Sprite shape, Engine::Color tint, int order,
                                  const SpriteGlow& glow = {});

}  // namespace Quorvel::TemplateBuild
