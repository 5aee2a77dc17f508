#pragma once
// The 32 physics layers: their names and which pairs collide. A collider's
// fixtures carry its object's layer as category bit (1 << layer) and the
// layer's row of this matrix as mask, so the matrix filters triggers as well
// as solid contacts. The matrix is always symmetric.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Quorvel::Engine {

class PhysicsLayers {
public:
    static constexpr int Count = 32;
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

    /// Layer 0 named "Default"; every pair collides.
    PhysicsLayers();
    /// Layer 0 named "Default"; no pair collides (the start for authored matrices).
    static PhysicsLayers NoneColliding();

    /// Index of a named layer, or -1.
    int NameToLayer(std::string_view name) const;
    /// The layer's name; empty for unnamed or out-of-range layers.
    const std::string& LayerToName(int layer) const;
    bool LayersCollide(int a, int b) const;
    /// Bits of the layers that `layer` collides with; 0 out of range.
    std::uint32_t CollisionMask(int layer) const;
    /// Bits of the named layers; unknown names are logged and left out.
    std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;

    /// `layer` must be in [0, Count).
    void SetLayerName(int layer, std::string name);
    /// Sets both (a, b) and (b, a).
    void SetCollision(int a, int b, bool collide);

    static bool IsValid(int layer) { return layer >= 0 && layer < Count; }

private:
    std::array<std::string, Count> names;
    std::array<std::uint32_t, Count> masks{};
};

}  // namespace Quorvel::Engine
