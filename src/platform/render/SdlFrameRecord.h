#pragma once
// Engine-internal (SDL types): the draw calls of one frame of the SDL device,
// kept so the next frame can redraw only where it differs.
//
// A frame is recorded (clear colour, then every draw call with its vertices,
// texture, blend mode and clip) and executed at its end. When the previous
// frame's target still holds its picture (offscreen surfaces, the software
// renderer's window surface), the two records are compared: draw calls found
// in both, in the same order, are unchanged; the rectangles covered by calls
// found in only one of them are dirty. Only the dirty rectangles are cleared
// and drawn again, each with every call of the new frame that touches it (a
// scaled quad among them is drawn whole, and what it drew around the rectangle
// is put back: see Execute). A pixel outside them is covered by the same calls
// in the same order as in the previous frame, so it already holds its value:
// the picture is the one a full redraw gives. When too much changed, the
// whole frame is drawn.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Quorvel::Engine {

struct SdlDrawCall {
    SDL_Texture* texture = nullptr;  // not owned; kept alive by the device until the frame was executed
    std::uint32_t textureId = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool clipped = false;
    SDL_Rect clip{};
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
    SDL_Rect bounds{};  // pixels the call can touch (clip and target applied)
    bool fill = false;  // a rectangle of one colour instead of geometry
    SDL_Rect fillRect{};
    SDL_Color fillColor{};
    std::uint64_t hash = 0;
};

/// A copy of the target taken after the first `calls` draw calls of a frame (the part that stays the same
/// from frame to frame: backgrounds and what lies still). A dirty rectangle starts from it instead of from
/// the clear, so those calls are not drawn again, and a scaled blit among them is never cut by a clip.
struct SdlCheckpoint {
    SDL_Surface* pixels = nullptr;  // owned by the device
    /// Where the target's pixels around a redrawn rectangle are kept while it is drawn (owned by the device).
    SDL_Surface* aside = nullptr;
    int calls = 0;
    std::uint64_t prefix = 0;  // hash of those calls
};

class SdlFrameRecord {
public:
    void Begin(SDL_Color clear, int width, int height);
    void SetClip(const SDL_Rect* clip);
    void Add(SDL_Texture* texture, std::uint32_t textureId, SDL_BlendMode blend, const SDL_Vertex* vertices, int count,
             const int* indices, int indexCount);
    void AddFill(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend);

    /// Draws this frame on `renderer`: only what changed since `previous` when `previous` is still on the target
    /// (pass null for a full redraw). With `target` (the surface the renderer draws on) the checkpoint is used
    /// and renewed. Returns the share of the target's pixels drawn again (0 to 1).
    double Execute(SDL_Renderer* renderer, const SdlFrameRecord* previous, SDL_Surface* target,
                   SdlCheckpoint& checkpoint) const;

    bool Empty() const { return calls.empty(); }

private:
    void DrawCall(SDL_Renderer* renderer, const SdlDrawCall& call, const SDL_Rect* within) const;
    /// Draws what of `call` reaches the dirty rectangle `r`, whose work area is `work`.
    void DrawCallInside(SDL_Renderer* renderer, const SdlDrawCall& call, const SDL_Rect& r, const SDL_Rect& work,
                        std::vector<SDL_Vertex>& picked) const;
    /// Dirty rectangles against `previous`; false when the whole frame must be drawn.
    bool DirtyRects(const SdlFrameRecord& previous, std::vector<SDL_Rect>& out) const;
    /// `r` grown over every axis-aligned textured quad from call `firstDrawn` on that touches it (on the target).
    SDL_Rect WorkArea(const SDL_Rect& r, int firstDrawn) const;
    /// Hash of the first `count` calls.
    std::uint64_t PrefixHash(int count) const;
    /// Calls at the start that the previous frame had too, in the same places.
    int CommonPrefix(const SdlFrameRecord& previous) const;

    SDL_Color clearColor{};
    int width = 0, height = 0;
    bool clipped = false;
    SDL_Rect clip{};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<SdlDrawCall> calls;
};

}  // namespace Quorvel::Engine
