#pragma once
// Walks a canvas's tree in drawing order (parents before children, siblings
// in order, so later elements are on top) to draw it or to find the topmost
// raycast target under a point. Canvas-group alpha multiplies down the tree,
// RectMask2D clips, soft masks fade, and consecutive triangles that share a
// texture, blend mode and clip are sent to the device as one draw call.

#include <optional>
#include <vector>

#include "platform/render/RenderDevice.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIRect.h"

namespace Quorvel::Engine {

class Canvas;
class RectTransform;
class UISoftMask;

class UIRenderer {
public:
    explicit UIRenderer(RenderDevice& device) : device(device) {}

    void DrawCanvas(Canvas& canvas);
    /// Texts are drawn this much larger where they still fit (1: as authored).
    float TextScale = 1.0f;

    /// The topmost raycast target of `canvas` at `canvasPoint`, or null.
    static Graphic* Raycast(Canvas& canvas, Vec2 canvasPoint);
    /// Appends every raycast target of `canvas` at `canvasPoint`, bottom first (the last is what Raycast gives).
    static void RaycastAll(Canvas& canvas, Vec2 canvasPoint, std::vector<Graphic*>& hits);

private:
    struct State {
        float alpha = 1.0f;
        std::optional<UIRect> clip;  // canvas units
        std::vector<std::pair<const UISoftMask*, UIRect>> softMasks;
        std::vector<const UIMeshEffect*> inheritedEffects;
    };
    void Visit(RectTransform& node, const Mat4& parentMatrix, State state);
    void Emit(const UIBatch& batch, const std::optional<UIRect>& clip);
    void Flush();

    RenderDevice& device;
    Canvas* canvas = nullptr;
    UIDrawContext context;
    std::vector<UIBatch> scratch;
    // The batch being gathered.
    std::vector<Vertex> pending;
    TextureId pendingTexture = 0;
    BlendMode pendingBlend = BlendMode::Alpha;
    std::optional<UIRect> pendingClip;
};

}  // namespace Quorvel::Engine
