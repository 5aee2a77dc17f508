/*
 * Helpers for building object trees in code: Child creates a placed object under a parent, and
 * AddSprite puts a configured renderer on an object. Both return references, so the caller can go
 * on setting things up.
 */
#include "framework/TemplateBuild.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel::TemplateBuild {

Engine::GameObject& Child(Engine::GameObject& parent, std::string name, Engine::Vec3 local, float degrees) {
    Engine::GameObject& o = parent.GetScene().CreateObject(std::move(name), &parent.GetTransform());
    o.GetTransform().SetLocalPosition(local);
    o.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    // Copies the parent's layer as it is now, so set that before adding children.
    o.SetLayer(parent.Layer());
    return o;
}

Engine::SpriteRenderer& AddSprite(Engine::GameObject& o, Engine::Sprite shape, Engine::Color tint, int order,
                                  const SpriteGlow& glow) {
    auto& sprite = o.AddComponent<Engine::SpriteRenderer>();
    sprite.Shape = std::move(shape);
    sprite.Tint = tint;
    sprite.SortingOrder = order;
    // A glow size of 0 or less leaves the renderer's glow fields as they were.
    if (glow.Size > 0.0f) {
        sprite.Glow = true;
        sprite.GlowSize = glow.Size;
        sprite.GlowIntensity = glow.Intensity;
        // Without its own tint the glow takes the sprite's colour at full alpha, even for a
        // see-through sprite.
        sprite.GlowColor = glow.Tint.value_or(tint.WithAlpha(1.0f));
    }
    return sprite;
}

}  // namespace Quorvel::TemplateBuild
