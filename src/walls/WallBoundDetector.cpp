/*
 * Turns a ball's impact into a pooled wave: the relative speed sets the centre size, the first
 * contact point the place and the sprite's tint the colour. Collisions with other layers, or
 * without contact points, end before a wave is taken.
 */
#include "walls/WallBoundDetector.h"

#include "ball/BallLayers.h"
#include "ball/ForceBalanceData.h"
#include "content/Library.h"
#include "framework/Area.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/SpriteRenderer.h"
#include "walls/WallBoundWaveParticle.h"

namespace Quorvel {

namespace {
constexpr const char* DefaultWaveTemplate = "Effect.WallBoundWaveParticle";
}

float WallBoundDetector::WaveSize(float speed) const {
    // With the default sizes, half of BallMaxVelocity gives 1.6 + 5.6 x 0.5 = 4.4. BallMaxVelocity
    // must not be zero.
    return Engine::Mathf::LerpUnclamped(WaveMinimumStartSize, WaveMaximumStartSize,
                                        speed / ForceBalanceData::Current().BallMaxVelocity);
}

void WallBoundDetector::OnCollisionEnter(const Engine::Collision2D& collision) {
    if (!collision.OtherCollider || !BallLayers::IsBall(collision.OtherCollider->Owner().Layer())) return;
    if (collision.Points.empty()) return;
    const float size = WaveSize(collision.RelativeVelocity.Length());
    const ParticleLibrary* particles = Library::Particle();
    // A view, not a copy: a hit makes no allocation.
    const std::string_view templateName = particles && !particles->WallBoundWaveParticle_.empty()
                                              ? std::string_view(particles->WallBoundWaveParticle_)
                                              : std::string_view(DefaultWaveTemplate);
    const Engine::Vec3 at{collision.Points.front().Point, 0.0f};
    WallBoundWaveParticle* wave = EffectPool<WallBoundWaveParticle>::Take(templateName, Area::BallEffect(), at);
    if (!wave) return;
    const Engine::SpriteRenderer* colour = ColorTargetRenderer.Get();
    // Without a renderer the wave is white. A centre size of 4.4 with the default NoiseRange gives
    // 3.6 to 5.2.
    wave->Play(colour ? colour->Tint : Engine::Color::White(), size - NoiseRange, size + NoiseRange);
}

}  // namespace Quorvel
