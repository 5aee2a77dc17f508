// The UI system's link to the render system: the canvases draw as one overlay.
#include "platform/render/RenderSystem.h"
#include "platform/ui/UISystem.h"

namespace Quorvel::Engine {

void UISystem::AttachTo(RenderSystem& render, int overlayOrder) {
    if (attachedTo) attachedTo->RemoveOverlay(overlayId);
    attachedTo = &render;
    device = &render.Device();
    overlayId = render.AddOverlay(overlayOrder, [this](RenderDevice& target) { Draw(target); });
}

void UISystem::OnBeforeRender(Runtime& rt, float) {
    runtime = &rt;
    // Attaches on its own when the program did not, so a runtime with both systems always shows its UI.
    if (!attachedTo) {
        if (RenderSystem* render = RenderSystem::Of(rt)) AttachTo(*render);
    }
}

}  // namespace Quorvel::Engine
