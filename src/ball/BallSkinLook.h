#pragma once
// The look of a ball: body shapes for the on and off modes and the names of
// the effect templates spawned around it. Ball skin records are turned into
// this by their owner; Default() is the basic neon ball authored in
// content/templates/ball.json.

#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace Quorvel {

struct BallBodySprite {
    Engine::Sprite Shape = Engine::Sprite::Circle(0.45f);
    Engine::Color Color = Engine::Color::White();
    bool Glow = true;
    Engine::Color GlowColor = Engine::Color::White();
    float GlowSize = 0.5f;
};

struct BallSkinLook {
    std::optional<BallBodySprite> BodyOnStateSprite;
    std::optional<BallBodySprite> BodyOffStateSprite;
    std::string BodyEmitParticleTemplate;
    std::string BodyEffectParticleTemplate;
    std::string GlowBaseParticleTemplate;
    std::string TailParticleTemplate;
    std::string TailGlowParticleTemplate;
    std::string OffInnerParticleTemplate;
    std::string OffGlowParticleTemplate;
    bool HideEmitWhenOffmode = false;
    bool HideEffectWhenOffmode = false;
    bool HideInnerWhenOnMode = true;
    Engine::Color OffRingColor = Engine::Color::White();

    /// The basic skin from content/templates/ball.json (read once; code values when the file is bad).
    static const BallSkinLook& Default();
};

}  // namespace Quorvel
