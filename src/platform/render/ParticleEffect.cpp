/*
 * Simulates a pool of particles on the CPU and draws them as one batch of textured quads. Update
 * passes the frame time to Simulate, which first ages and moves the living particles and then
 * emits new ones through Emit, so a newborn first moves in the next step. Play resets the cycle
 * clock, the fractional emission debt and the burst index that Simulate advances. Draw only reads
 * the pool and derives colour and size from each particle's age.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace Quorvel::Engine {
namespace {
// Each effect gets its own stream so visuals never draw from the game's seeded generator.
std::uint32_t nextSeed = 0x9E3779B9u;
}  // namespace

template <class F>
void ParticleEffect::ForChildren(F&& f) {
    // The list is kept from call to call, so playing an effect allocates nothing once it has played.
    // `f` never reaches this effect's own children again (it plays, stops or clears one effect alone).
    children.clear();
    Owner().GetComponentsInChildren<ParticleEffect>(children, true);
    for (ParticleEffect* e : children) {
        if (e != this) f(*e);
    }
}

// Xorshift generator: a state of zero would stay zero for good. The low 24 bits fit a float
// exactly, and both 0 and 1 can come out.
float ParticleEffect::Random01() {
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    return static_cast<float>(rng & 0xFFFFFF) / 16777215.0f;
}

void ParticleEffect::Play(bool withChildren) {
    // Playing an effect that already emits does not restart its cycle. Particles left from an
    // earlier run stay alive.
    if (!emitting) {
        emitting = true;
        cycleTime = 0.0f;
        emitDebt = 0.0f;
        nextBurst = 0;
    }
    if (withChildren) ForChildren([](ParticleEffect& e) { e.Play(false); });
}

void ParticleEffect::Stop(bool withChildren, bool clear) {
    emitting = false;
    if (clear) particles.clear();
    if (withChildren) ForChildren([clear](ParticleEffect& e) { e.Stop(false, clear); });
}

void ParticleEffect::Clear(bool withChildren) {
    particles.clear();
    if (withChildren) ForChildren([](ParticleEffect& e) { e.Clear(false); });
}

void ParticleEffect::Emit(int count) {
    // Reserving the full pool once keeps later emissions from reallocating. A negative limit
    // reserves nothing, and the loop below then emits nothing.
    if (particles.capacity() < static_cast<std::size_t>(MaxParticles)) {
        particles.reserve(static_cast<std::size_t>(std::max(MaxParticles, 0)));
    }
    const Mat4 m = GetTransform().RenderLocalToWorld();
    const Vec3 origin = m.GetTranslation();
    const float rotation = GetTransform().RotationZ();
    for (int i = 0; i < count && static_cast<int>(particles.size()) < MaxParticles; ++i) {
        // Direction 90 with Spread 40 gives angles from 70 to 110. Local particles skip the
        // object's rotation here because Draw applies the whole transform to them.
        const float angle = Direction + (Random01() - 0.5f) * Spread + (WorldSpace ? rotation : 0.0f);
        const float speed = Pick(StartSpeed);
        Vec2 offset{};
        if (EmitRadius > 0.0f) {
            // The square root evens out the density over the disc: a quarter of the particles land
            // within half the radius, which holds a quarter of the area.
            offset = Vec2::FromAngle(Random01() * 360.0f) * (EmitRadius * std::sqrt(Random01()));
        }
        Particle p{};
        p.position = WorldSpace ? Vec2{origin.x, origin.y} + offset : offset;
        p.velocity = Vec2::FromAngle(angle) * speed;
        p.age = 0.0f;
        // The floor keeps the age / lifetime division in Draw away from zero.
        p.lifetime = std::max(Pick(StartLifetime), 0.01f);
        p.size = Pick(StartSize);
        particles.push_back(p);
    }
}

void ParticleEffect::Simulate(float dt) {
    if (dt <= 0.0f) return;
    // Age and move; dead particles are swapped out so the pool stays dense.
    const float drag = std::max(0.0f, 1.0f - Drag * dt);
    for (std::size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The index stays put, so the particle moved into this slot is aged in the same pass.
            // Order in the pool is not kept.
            p = particles.back();
            particles.pop_back();
            continue;
        }
        p.velocity.y -= Gravity * dt;
        p.velocity *= drag;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!emitting) return;

    const float duration = std::max(Duration, 0.01f);
    float remaining = dt;
    // Splits the step at cycle ends: with Duration 2, a clock at 1.9 and a step of 0.3, it runs
    // 0.1, wraps, then runs 0.2.
    while (remaining > 0.0f && emitting) {
        const float step = std::min(remaining, duration - cycleTime);
        const float end = cycleTime + step;
        // Bursts must be sorted by Time, since the scan stops at the first later one. The index
        // moves past each burst, so one that falls exactly on a step's end fires once per cycle.
        while (nextBurst < Bursts.size() && Bursts[nextBurst].Time <= end) {
            if (Bursts[nextBurst].Time >= cycleTime) Emit(Bursts[nextBurst].Count);
            ++nextBurst;
        }
        // Carries the fraction over: at 20 per second and 0.016 s steps the debt grows by 0.32, so
        // the fourth step emits one and keeps 0.28.
        emitDebt += EmissionRate * step;
        const int n = static_cast<int>(emitDebt);
        emitDebt -= static_cast<float>(n);
        Emit(n);
        cycleTime = end;
        remaining -= step;
        // The tolerance absorbs rounding that could leave the clock just short of the end.
        if (cycleTime >= duration - 1e-6f) {
            if (Looping) {
                cycleTime = 0.0f;
                nextBurst = 0;
            } else {
                emitting = false;
            }
        }
    }
}

void ParticleEffect::OnEnable() {
    Renderer::OnEnable();
    rng = nextSeed;
    nextSeed = nextSeed * 1664525u + 1013904223u;
    // Random01 needs a nonzero state.
    if (rng == 0) rng = 1;
    if (PlayOnAwake) Play(false);
}

void ParticleEffect::OnDisable() {
    Renderer::OnDisable();
    // Leaves the effect stopped, so the Play in the next OnEnable starts a fresh cycle.
    emitting = false;
    particles.clear();
}

void ParticleEffect::Update() {
    const TimeState& t = Owner().GetScene().GetRuntime().GetTime();
    Simulate(UnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void ParticleEffect::Draw(RenderContext& ctx) {
    if (particles.empty()) return;
    TextureId tex = Texture == ParticleTexture::Glow   ? ctx.textures.glow
                    : Texture == ParticleTexture::Disc ? ctx.textures.disc
                                                       : ctx.textures.softDot;
    const Mat4 m = GetTransform().RenderLocalToWorld();
    const Color base = StartColor * Tint;
    std::vector<Vertex>& v = ctx.scratch;
    v.clear();
    v.reserve(particles.size() * 6);
    for (const Particle& p : particles) {
        const float f = p.age / p.lifetime;
        const Color c = base * Mathf::Lerp(Color::White(), EndColor, f);
        if (c.a <= 0.002f) continue;
        // Half the side in pixels: size 0.4 at mid-life with EndSize 0.3 and 50 pixels per unit
        // gives 0.4 * 0.65 * 0.5 * 50 = 6.5.
        const float half = p.size * Mathf::Lerp(1.0f, EndSize, f) * 0.5f * ctx.pixelsPerUnit;
        Vec2 s = WorldSpace ? ctx.WorldToScreen(p.position) : ctx.ToScreen(m, p.position);
        // Quads under half a pixel wide are dropped, as are nearly transparent ones above.
        if (half < 0.25f) continue;
        Vertex tl{{s.x - half, s.y - half}, c, {0, 0}}, tr{{s.x + half, s.y - half}, c, {1, 0}};
        Vertex br{{s.x + half, s.y + half}, c, {1, 1}}, bl{{s.x - half, s.y + half}, c, {0, 1}};
        v.insert(v.end(), {tl, tr, br, tl, br, bl});
    }
    if (!v.empty()) ctx.device.DrawGeometry(v, {}, tex, Blend);
}

}  // namespace Quorvel::Engine
