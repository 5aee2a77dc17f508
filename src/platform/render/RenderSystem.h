#pragma once
// Draws the world once per frame: every enabled Camera in depth order renders
// the renderers registered with this system, then overlays (the UI) are drawn
// in their order, then the frame is presented.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/render/BackdropCache.h"
#include "platform/render/BuiltinTextures.h"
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

    /// Frames per second a windowed run is held to: 0 none (a vsync'd display paces the frames),
    /// -1 the game's Time::TargetFrameRate.
    int FrameCap = -1;

    /// Overlays draw after every camera in screen pixels, lowest order first
    /// (equal orders in the order added), until RemoveOverlay. The callback must
    /// not outlive what it captures: its owner removes it when it goes away.
    /// On a device that wants no drawing, `update` (when given) runs in the
    /// overlay's place instead: the part of the overlay's work that is not drawing.
    using OverlayId = std::uint64_t;
    OverlayId AddOverlay(int order, std::function<void(RenderDevice&)> draw,
                         std::function<void(RenderDevice&)> update = nullptr);
    void RemoveOverlay(OverlayId id);

    // Registration by the renderer and camera components (OnEnable/OnDisable).
    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void Register(Camera& camera);
    void Unregister(Camera& camera);

    /// Colour behind everything when no camera clears.
    Color BackgroundColor{0.02f, 0.02f, 0.05f, 1.0f};

    /// Glow and soft-shape textures baked on the device at construction.
    const BuiltinTextures& Textures() const { return builtins; }
    /// Pictures of backdrops composed so far, over every camera (a figure for tests and benchmarks).
    int BackdropCompositions() const;
    /// Enabled cameras, in registration order.
    const std::vector<Camera*>& Cameras() const { return cameras; }
    /// The first enabled camera of lowest depth, or null (the "main" camera for screen queries).
    Camera* MainCamera() const;
    int RegisteredRendererCount() const { return static_cast<int>(renderers.size()); }

    void OnFrameBegin(Runtime& runtime) override;
    void OnRender(Runtime& runtime) override;

private:
    struct Overlay {
        OverlayId id;
        int order;
        std::function<void(RenderDevice&)> draw;
        std::function<void(RenderDevice&)> update;
    };
    void DrawCamera(Camera& camera, Vec2 screen);
    /// The renderers `camera` draws first that are all backdrops (see Renderer::Backdrop), from drawList.
    std::size_t LeadingBackdrops(const Camera& camera);
    BackdropCache& CacheOf(Camera& camera);

    std::unique_ptr<RenderDevice> device;
    BuiltinTextures builtins;
    std::vector<Renderer*> renderers;
    std::vector<Renderer*> drawList;  // this frame's sorted copy; entries nulled if unregistered mid-draw
    std::vector<Vertex> scratch;
    std::uint64_t nextRegistration = 1;
    std::vector<Camera*> cameras;
    std::vector<Camera*> cameraOrder;  // this frame's cameras by depth
    std::vector<Renderer*> backdrops;  // the camera's leading backdrops, this frame
    struct CameraBackdrop {
        Camera* camera;
        std::unique_ptr<BackdropCache> cache;
    };
    std::vector<CameraBackdrop> backdropCaches;
    std::vector<Overlay> overlays;
    OverlayId nextOverlay = 1;
};

}  // namespace Quorvel::Engine
