/*
 * Keeps the layer names and one 32-bit row per layer, where bit b of row a says that a and b
 * collide. Lookups accept bad indices and answer with -1, an empty name, false or 0, while the
 * setters require valid ones.
 */
#include "platform/physics/PhysicsLayers.h"

#include <cassert>

#include "platform/core/Log.h"

namespace Quorvel::Engine {

PhysicsLayers::PhysicsLayers() {
    names[0] = "Default";
    masks.fill(AllLayers);
}

PhysicsLayers PhysicsLayers::NoneColliding() {
    PhysicsLayers layers;
    layers.masks.fill(0);
    return layers;
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
    // Static, so that an out-of-range layer can still return a valid reference.
    static const std::string empty;
    return IsValid(layer) ? names[static_cast<std::size_t>(layer)] : empty;
}

bool PhysicsLayers::LayersCollide(int a, int b) const {
    if (!IsValid(a) || !IsValid(b)) return false;
    return (masks[static_cast<std::size_t>(a)] & (1u << b)) != 0;
}

std::uint32_t PhysicsLayers::CollisionMask(int layer) const {
    return IsValid(layer) ? masks[static_cast<std::size_t>(layer)] : 0u;
}

std::uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> list) const {
    std::uint32_t mask = 0;
    for (std::string_view n : list) {
        const int layer = NameToLayer(n);
        if (layer < 0) {
            Log::Warning("Physics", "layer mask: no layer named '{}'", n);
            continue;
        }
        mask |= 1u << layer;
    }
    return mask;
}

void PhysicsLayers::SetLayerName(int layer, std::string name) {
    assert(IsValid(layer) && "PhysicsLayers::SetLayerName: layer index out of [0, 32)");
    names[static_cast<std::size_t>(layer)] = std::move(name);
}

void PhysicsLayers::SetCollision(int a, int b, bool collide) {
    assert(IsValid(a) && IsValid(b) && "PhysicsLayers::SetCollision: layer index out of [0, 32)");
    // Both rows change together to keep the matrix symmetric: colliding 1 with 3 sets bit 3 in row
    // 1 and bit 1 in row 3. When a equals b, both references are the same row and the second write
    // changes nothing.
    auto& ma = masks[static_cast<std::size_t>(a)];
    auto& mb = masks[static_cast<std::size_t>(b)];
    if (collide) {
        ma |= 1u << b;
        mb |= 1u << a;
    } else {
        ma &= ~(1u << b);
        mb &= ~(1u << a);
    }
}

}  // namespace Quorvel::Engine
