#pragma once
// The one seeded random generator of a Runtime (xoshiro256**). The same seed
// gives the same sequence on every machine: no standard distributions are used.

#include <cstdint>

namespace Quorvel::Engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t Next();

    /// Uniform float in [0, 1], both ends included.
    float Value();
    /// Uniform float in [min, max], both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// Uniform integer in [min, max); returns min when max <= min.
    int Range(int min, int max);

    // Static access to the current Runtime's generator.
    static float StaticValue();
    static float StaticRange(float min, float max);
    static int StaticRange(int min, int max);

private:
    std::uint64_t s[4] = {};
};

}  // namespace Quorvel::Engine
