#pragma once
// CPU particles with a fixed-size pool per effect. An effect emits at
// EmissionRate per second and in Bursts for Duration seconds (repeating when
// Looping); each particle lives StartLifetime seconds, moves with its start
// speed under Gravity, and blends its colour and size from the start values
// towards the over-life factors. Play and Stop also reach the effects on
// child objects, so a composite effect acts as one.

#include <cstdint>
#include <vector>

#include "platform/render/Renderer.h"

namespace Quorvel::Engine {

struct ParticleBurst {
    float Time = 0.0f;  // seconds into each cycle
    int Count = 10;
};

/// A [Min, Max] range; each particle takes a uniform value in it.
struct ParticleRange {
    float Min = 1.0f;
    float Max = 1.0f;
};

enum class ParticleTexture { SoftDot, Glow, Disc };

class ParticleEffect : public Renderer {
public:
    float Duration = 2.0f;
    bool Looping = true;
    /// Starts playing whenever the object becomes active.
    bool PlayOnAwake = true;
    float EmissionRate = 20.0f;
    std::vector<ParticleBurst> Bursts;
    ParticleRange StartLifetime{1.0f, 1.5f};
    ParticleRange StartSpeed{1.0f, 3.0f};
    ParticleRange StartSize{0.2f, 0.4f};  // world units, diameter
    Color StartColor = Color::White();
    /// Acceleration in world units per second squared along -y.
    float Gravity = 0.0f;
    /// Fraction of velocity lost per second.
    float Drag = 0.0f;
    /// Emission direction in degrees and the full width of the cone around it.
    float Direction = 90.0f;
    float Spread = 360.0f;
    /// Particles appear uniformly inside this radius around the object.
    float EmitRadius = 0.0f;
    /// Colour and size factors at the end of life (start is 1); interpolated linearly.
    Color EndColor{1.0f, 1.0f, 1.0f, 0.0f};
    float EndSize = 0.3f;
    BlendMode Blend = BlendMode::Additive;
    ParticleTexture Texture = ParticleTexture::SoftDot;
    /// Simulate on unscaled time (keeps running while the game is slowed or paused).
    bool UnscaledTime = false;
    /// World-space particles stay where they were emitted when the object moves.
    bool WorldSpace = true;
    int MaxParticles = 256;

    void Play(bool withChildren = true);
    /// Stops emitting; living particles run out unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    /// Emitting, or particles still alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    bool IsEmitting() const { return emitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// Emits `count` particles now, playing or not.
    void Emit(int count);
    /// Advances the simulation; called every frame by Update.
    void Simulate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(RenderContext& context) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
    };
    template <class F>
    void ForChildren(F&& f);
    float Random01();
    float Pick(ParticleRange r) { return r.Min + (r.Max - r.Min) * Random01(); }

    std::vector<Particle> particles;
    std::vector<ParticleEffect*> children;  // scratch of ForChildren
    float cycleTime = 0.0f;
    float emitDebt = 0.0f;
    std::size_t nextBurst = 0;
    bool emitting = false;
    std::uint32_t rng = 0x2545F491u;
};

}  // namespace Quorvel::Engine
