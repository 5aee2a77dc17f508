// Kept apart from UISystem.cpp so that programs without a render system
// (headless tools, most tests) do not need the render module linked.
#include "platform/render/RenderSystem.h"
#include "platform/ui/UISystem.h"

namespace Quorvel::Engine {

void UISystem::AttachTo(RenderSystem& render, int overlayOrder) {
    if (attachedTo) attachedTo->RemoveOverlay(overlayId);
    attachedTo = &render;
    device = &render.Device();
    overlayId = render.AddOverlay(overlayOrder, [this](RenderDevice& target) { Draw(target); });
}

}  // namespace Quorvel::Engine
