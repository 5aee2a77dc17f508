#pragma once
// Draws the world once per frame: every enabled Camera in depth order renders
// the renderers registered with this system, then overlays (the UI) are drawn
// in their order, then the frame is presented.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/render/RenderDevice.h"

namespace Quorvel::Engine {

class Runtime;
class Camera;
class Renderer;

class RenderSystem final : public EngineSystem {
public:
    /// Takes ownership of the device.
    explicit RenderSystem(std::unique_ptr<RenderDevice> device);
    ~RenderSystem() override;

    static RenderSystem* Of(Runtime& runtime);

    RenderDevice& Device() { return *device; }

    /// Overlays draw after every camera, lowest order first; `owner` (may be
    /// null) ends the overlay when it is destroyed.
    using OverlayId = std::uint64_t;
    OverlayId AddOverlay(int order, std::function<void(RenderDevice&)> draw);
    void RemoveOverlay(OverlayId id);

    // Registration by the renderer and camera components (OnEnable/OnDisable).
    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void Register(Camera& camera);
    void Unregister(Camera& camera);

    /// Colour behind everything when no camera clears.
    Color BackgroundColor{0.02f, 0.02f, 0.05f, 1.0f};

    void OnRender(Runtime& runtime) override;

private:
    struct Overlay {
        OverlayId id;
        int order;
        std::function<void(RenderDevice&)> draw;
    };
    std::unique_ptr<RenderDevice> device;
    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<Overlay> overlays;
    OverlayId nextOverlay = 1;
};

}  // namespace Quorvel::Engine
