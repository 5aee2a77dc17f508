/*
 * Hashes a renderer's pose, tint and sorting state into its picture key, and registers or
 * unregisters it with the runtime's render system, doing nothing when there is none.
 */
#include "platform/render/Renderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/RenderSystem.h"

namespace Quorvel::Engine {

std::uint64_t Renderer::Mix(std::uint64_t h, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001b3ULL;
    return h;
}

std::uint64_t Renderer::PictureKey() const {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    const Mat4 m = GetTransform().RenderLocalToWorld();
    // Raw bytes are hashed, so 0.0f and -0.0f give different keys. Each Mix continues from the
    // previous result, making field order matter.
    h = Mix(h, m.m, sizeof m.m);
    h = Mix(h, &Tint, sizeof Tint);
    const int order[3] = {SortingLayer, SortingOrder, Visible ? 1 : 0};
    return Mix(h, order, sizeof order);
}

void Renderer::OnEnable() {
    if (RenderSystem* rs = RenderSystem::Of(Owner().GetScene().GetRuntime())) rs->Register(*this);
}

void Renderer::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Of(Owner().GetScene().GetRuntime())) rs->Unregister(*this);
}

}  // namespace Quorvel::Engine
