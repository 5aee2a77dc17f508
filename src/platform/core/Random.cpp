/*
 * Produces the engine's random numbers from four 64-bit state words. Seed fills them, Next
 * advances them, and the float and integer forms each reduce one Next result. The static forms use
 * the current Runtime's generator, so their callers share one sequence.
 */
#include "platform/core/Random.h"

#include "platform/core/Runtime.h"

namespace Quorvel::Engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    // SplitMix advances the local seed on every call, so the four words differ and even seed 0
    // avoids the all-zero state, which Next could never leave.
    for (auto& v : s) v = SplitMix(seed);
}

std::uint64_t Random::Next() {
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

float Random::Value() {
    // 24 random bits map exactly onto float steps, with 1.0 reachable.
    return static_cast<float>(Next() >> 40) / 16777215.0f;
}

int Random::Range(int min, int max) {
    // Nothing is drawn here, so an empty range leaves the sequence where it was.
    if (max <= min) return min;
    // Widened first because the full int range spans 4294967295, which overflows int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::StaticValue() {
    return Runtime::Current().Rng().Value();
}
float Random::StaticRange(float min, float max) {
    return Runtime::Current().Rng().Range(min, max);
}
int Random::StaticRange(int min, int max) {
    return Runtime::Current().Rng().Range(min, max);
}

}  // namespace Quorvel::Engine
