/*
 * Adds a renderer to its runtime's RenderSystem on enable and takes it out on disable, doing
 * nothing when there is no such system.
 */
#include "platform/render/Renderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/RenderSystem.h"

namespace Quorvel::Engine {

void Renderer::OnEnable() {
    if (RenderSystem* rs = RenderSystem::Of(Owner().GetScene().GetRuntime())) rs->Register(*this);
}

void Renderer::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Of(Owner().GetScene().GetRuntime())) rs->Unregister(*this);
}

}  // namespace Quorvel::Engine
