// The UI system's link to the render system: the canvases draw as one overlay.
#include "platform/render/RenderSystem.h"
#include "platform/ui/UISystem.h"

namespace Quorvel::Engine {

void UISystem::AttachTo(RenderSystem& render, int overlayOrder) {
    if (attachedTo) attachedTo->RemoveOverlay(overlayId);
    attachedTo = &render;
    device = &render.Device();
    // Without drawing the layout still runs where drawing would have run it, so what code between frames
    // reads of the UI's rectangles is the same either way.
    overlayId = render.AddOverlay(
        overlayOrder, [this](RenderDevice& target) { Draw(target); },
        [this](RenderDevice& target) {
            device = &target;
            UpdateLayout(target.Width(), target.Height());
        });
}

void UISystem::OnBeforeRender(Runtime& rt, float) {
    runtime = &rt;
    // Attaches on its own when the program did not, so a runtime with both systems always shows its UI.
    if (!attachedTo) {
        if (RenderSystem* render = RenderSystem::Of(rt)) AttachTo(*render);
    }
}

}  // namespace Quorvel::Engine
