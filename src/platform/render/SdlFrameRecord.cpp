#include "platform/render/SdlFrameRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace Quorvel::Engine {

namespace {
constexpr std::uint64_t FnvOffset = 14695981039346656037ull;
constexpr std::uint64_t FnvPrime = 1099511628211ull;
// Past these the comparison costs more than it saves: the whole frame is drawn.
constexpr std::size_t MaxChangedCalls = 256;
constexpr std::size_t MaxDirtyRects = 8;
constexpr double MaxDirtyShare = 0.6;

std::uint64_t Mix(std::uint64_t h, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * FnvPrime;
    }
    for (; i < size; ++i) h = (h ^ p[i]) * FnvPrime;
    return h;
}

bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

long long Area(const SDL_Rect& r) {
    return static_cast<long long>(r.w) * r.h;
}

/// The pixels (with a pixel of margin) of the quad made by six vertices, when it is an axis-aligned rectangle:
/// SDL draws a textured one as a scaled blit.
bool AxisAlignedQuad(const SDL_Vertex* v, SDL_Rect& box) {
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int k = 1; k < 6; ++k) {
        x0 = std::min(x0, v[k].position.x);
        x1 = std::max(x1, v[k].position.x);
        y0 = std::min(y0, v[k].position.y);
        y1 = std::max(y1, v[k].position.y);
    }
    for (int k = 0; k < 6; ++k) {
        const SDL_FPoint p = v[k].position;
        if (!((p.x == x0 || p.x == x1) && (p.y == y0 || p.y == y1))) return false;
    }
    box = {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
           static_cast<int>(std::ceil(x1) - std::floor(x0)) + 2, static_cast<int>(std::ceil(y1) - std::floor(y0)) + 2};
    return true;
}

/// The k-th occurrence of a hash in one frame matches the k-th occurrence in the other.
void MarkCommon(const std::vector<SdlDrawCall>& a, const std::vector<SdlDrawCall>& b, std::vector<char>& commonA,
                std::vector<char>& commonB, std::vector<std::pair<std::uint64_t, int>>& sa,
                std::vector<std::pair<std::uint64_t, int>>& sb) {
    sa.clear();
    sb.clear();
    for (int i = 0; i < static_cast<int>(a.size()); ++i) sa.emplace_back(a[static_cast<std::size_t>(i)].hash, i);
    for (int i = 0; i < static_cast<int>(b.size()); ++i) sb.emplace_back(b[static_cast<std::size_t>(i)].hash, i);
    std::sort(sa.begin(), sa.end());
    std::sort(sb.begin(), sb.end());
    commonA.assign(a.size(), 0);
    commonB.assign(b.size(), 0);
    std::size_t i = 0, k = 0;
    while (i < sa.size() && k < sb.size()) {
        if (sa[i].first < sb[k].first) {
            ++i;
        } else if (sb[k].first < sa[i].first) {
            ++k;
        } else {
            commonA[static_cast<std::size_t>(sa[i].second)] = 1;
            commonB[static_cast<std::size_t>(sb[k].second)] = 1;
            ++i;
            ++k;
        }
    }
}

// Scratch of the comparison, reused from frame to frame (the device draws on one thread).
struct Scratch {
    std::vector<char> commonA, commonB;
    std::vector<std::pair<std::uint64_t, int>> sortedA, sortedB;
    std::vector<SDL_Rect> rects;
    std::vector<SDL_Vertex> picked;
};
Scratch& Shared() {
    static Scratch s;
    return s;
}
}  // namespace

void SdlFrameRecord::Begin(SDL_Color clear, int w, int h) {
    clearColor = clear;
    width = w;
    height = h;
    clipped = false;
    vertices.clear();
    indices.clear();
    calls.clear();
}

void SdlFrameRecord::SetClip(const SDL_Rect* r) {
    clipped = r != nullptr;
    if (r) clip = *r;
}

void SdlFrameRecord::Add(SDL_Texture* texture, std::uint32_t textureId, SDL_BlendMode blend, const SDL_Vertex* v,
                         int count, const int* idx, int indexCount) {
    SdlDrawCall call;
    call.texture = texture;
    call.textureId = textureId;
    call.blend = blend;
    call.clipped = clipped;
    call.clip = clip;
    call.firstVertex = static_cast<int>(vertices.size());
    call.vertexCount = count;
    call.firstIndex = static_cast<int>(indices.size());
    call.indexCount = indexCount;
    vertices.insert(vertices.end(), v, v + count);
    if (indexCount > 0) indices.insert(indices.end(), idx, idx + indexCount);

    float x0 = static_cast<float>(width), y0 = static_cast<float>(height), x1 = 0.0f, y1 = 0.0f;
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint p = v[i].position;
        if (!(std::isfinite(p.x) && std::isfinite(p.y))) {
            x0 = y0 = 0.0f;  // cannot bound it: it may touch anything
            x1 = static_cast<float>(width);
            y1 = static_cast<float>(height);
            break;
        }
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // A pixel of margin: rasterisers round edges either way.
    const int bx0 = static_cast<int>(std::floor(std::max(x0, -1.0f))) - 1;
    const int by0 = static_cast<int>(std::floor(std::max(y0, -1.0f))) - 1;
    const int bx1 = static_cast<int>(std::ceil(std::min(x1, static_cast<float>(width) + 1.0f))) + 1;
    const int by1 = static_cast<int>(std::ceil(std::min(y1, static_cast<float>(height) + 1.0f))) + 1;
    SDL_Rect box{bx0, by0, std::max(bx1 - bx0, 0), std::max(by1 - by0, 0)};
    const SDL_Rect target{0, 0, width, height};
    SDL_Rect onTarget{};
    if (!Intersect(box, target, onTarget) || (clipped && !Intersect(onTarget, clip, onTarget))) onTarget = {0, 0, 0, 0};
    call.bounds = onTarget;

    std::uint64_t h = Mix(FnvOffset, v, sizeof(SDL_Vertex) * static_cast<std::size_t>(count));
    if (indexCount > 0) h = Mix(h, idx, sizeof(int) * static_cast<std::size_t>(indexCount));
    const std::uint32_t state[7] = {textureId,
                                    static_cast<std::uint32_t>(blend),
                                    static_cast<std::uint32_t>(clipped),
                                    static_cast<std::uint32_t>(clipped ? clip.x : 0),
                                    static_cast<std::uint32_t>(clipped ? clip.y : 0),
                                    static_cast<std::uint32_t>(clipped ? clip.w : 0),
                                    static_cast<std::uint32_t>(clipped ? clip.h : 0)};
    call.hash = Mix(h, state, sizeof state);
    calls.push_back(call);
}

void SdlFrameRecord::AddFill(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend) {
    SdlDrawCall call;
    call.fill = true;
    call.fillRect = rect;
    call.fillColor = color;
    call.blend = blend;
    call.clipped = clipped;
    call.clip = clip;
    SDL_Rect onTarget{};
    if (!Intersect(rect, SDL_Rect{0, 0, width, height}, onTarget) || (clipped && !Intersect(onTarget, clip, onTarget)))
        onTarget = {0, 0, 0, 0};
    call.bounds = onTarget;
    const std::uint32_t state[11] = {
        0xF111u,
        static_cast<std::uint32_t>(blend),
        static_cast<std::uint32_t>(rect.x),
        static_cast<std::uint32_t>(rect.y),
        static_cast<std::uint32_t>(rect.w),
        static_cast<std::uint32_t>(rect.h),
        static_cast<std::uint32_t>(color.r) | color.g << 8 | color.b << 16 | static_cast<std::uint32_t>(color.a) << 24,
        static_cast<std::uint32_t>(clipped),
        static_cast<std::uint32_t>(clipped ? clip.x : 0),
        static_cast<std::uint32_t>(clipped ? clip.y : 0),
        static_cast<std::uint32_t>(clipped ? clip.w * 65536 + clip.h : 0)};
    call.hash = Mix(FnvOffset, state, sizeof state);
    calls.push_back(call);
}

void SdlFrameRecord::DrawCall(SDL_Renderer* renderer, const SdlDrawCall& call, const SDL_Rect* within) const {
    SDL_Rect r{};
    if (within) {
        if (call.clipped ? !Intersect(call.clip, *within, r) : !Intersect(*within, *within, r)) return;
        SDL_RenderSetClipRect(renderer, &r);
    } else {
        SDL_RenderSetClipRect(renderer, call.clipped ? &call.clip : nullptr);
    }
    if (call.fill) {
        SDL_SetRenderDrawBlendMode(renderer, call.blend);
        SDL_SetRenderDrawColor(renderer, call.fillColor.r, call.fillColor.g, call.fillColor.b, call.fillColor.a);
        SDL_RenderFillRect(renderer, &call.fillRect);
        return;
    }
    if (call.texture) {
        SDL_SetTextureBlendMode(call.texture, call.blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, call.blend);
    }
    SDL_RenderGeometry(renderer, call.texture, vertices.data() + call.firstVertex, call.vertexCount,
                       call.indexCount > 0 ? indices.data() + call.firstIndex : nullptr, call.indexCount);
}

void SdlFrameRecord::DrawCallInside(SDL_Renderer* renderer, const SdlDrawCall& call, const SDL_Rect& r,
                                    const SDL_Rect& work, std::vector<SDL_Vertex>& picked) const {
    // Only a textured quad needs the work area (see Execute); everything else is cut at the rectangle.
    if (call.fill || !call.texture) {
        DrawCall(renderer, call, &r);
        return;
    }
    if (call.indexCount > 0 || call.vertexCount % 6 != 0) {
        DrawCall(renderer, call, &work);
        return;
    }
    // A layer of many quads (tiles, glyphs): only the quads that reach the rectangle are drawn, so a tile far
    // from it is neither scaled nor clipped away. SDL pairs the triangles of each quad alike either way.
    const SDL_Vertex* v = vertices.data() + call.firstVertex;
    picked.clear();
    for (int q = 0; q < call.vertexCount; q += 6) {
        SDL_Rect quad{}, inside{};
        if (!AxisAlignedQuad(v + q, quad)) {
            DrawCall(renderer, call, &work);
            return;
        }
        if (Intersect(quad, r, inside)) picked.insert(picked.end(), v + q, v + q + 6);
    }
    SDL_Rect clip{};
    if (picked.empty() || (call.clipped ? !Intersect(call.clip, work, clip) : !Intersect(work, work, clip))) return;
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_SetTextureBlendMode(call.texture, call.blend);
    SDL_RenderGeometry(renderer, call.texture, picked.data(), static_cast<int>(picked.size()), nullptr, 0);
}

std::uint64_t SdlFrameRecord::PrefixHash(int count) const {
    std::uint64_t h = FnvOffset;
    for (int i = 0; i < count && i < static_cast<int>(calls.size()); ++i)
        h = (h ^ calls[static_cast<std::size_t>(i)].hash) * FnvPrime;
    return h;
}

int SdlFrameRecord::CommonPrefix(const SdlFrameRecord& previous) const {
    int n = 0;
    while (n < static_cast<int>(calls.size()) && n < static_cast<int>(previous.calls.size()) &&
           calls[static_cast<std::size_t>(n)].hash == previous.calls[static_cast<std::size_t>(n)].hash) {
        ++n;
    }
    return n;
}

bool SdlFrameRecord::DirtyRects(const SdlFrameRecord& previous, std::vector<SDL_Rect>& out) const {
    out.clear();
    if (previous.width != width || previous.height != height ||
        std::memcmp(&previous.clearColor, &clearColor, sizeof clearColor) != 0) {
        return false;
    }
    Scratch& s = Shared();
    MarkCommon(previous.calls, calls, s.commonA, s.commonB, s.sortedA, s.sortedB);
    // The calls found in both frames must come in the same order, else pixels they share may differ.
    std::size_t ia = 0, ib = 0, changed = 0;
    while (true) {
        while (ia < previous.calls.size() && !s.commonA[ia]) ++ia;
        while (ib < calls.size() && !s.commonB[ib]) ++ib;
        if (ia == previous.calls.size() || ib == calls.size()) break;
        if (previous.calls[ia].hash != calls[ib].hash) return false;
        ++ia;
        ++ib;
    }
    auto addChanged = [&](const std::vector<SdlDrawCall>& list, const std::vector<char>& common) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (common[i] || list[i].bounds.w <= 0 || list[i].bounds.h <= 0) continue;
            out.push_back(list[i].bounds);
            ++changed;
        }
    };
    addChanged(previous.calls, s.commonA);
    addChanged(calls, s.commonB);
    if (changed > MaxChangedCalls) return false;
    // Merge overlapping rectangles, then the pairs whose union adds least, until few are left.
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < out.size() && !merged; ++i) {
            for (std::size_t k = i + 1; k < out.size(); ++k) {
                SDL_Rect overlap{};
                if (Intersect(out[i], out[k], overlap)) {
                    out[i] = Union(out[i], out[k]);
                    out.erase(out.begin() + static_cast<std::ptrdiff_t>(k));
                    merged = true;
                    break;
                }
            }
        }
    }
    while (out.size() > MaxDirtyRects) {
        std::size_t bi = 0, bk = 1;
        long long best = -1;
        for (std::size_t i = 0; i < out.size(); ++i) {
            for (std::size_t k = i + 1; k < out.size(); ++k) {
                const long long growth = Area(Union(out[i], out[k])) - Area(out[i]) - Area(out[k]);
                if (best < 0 || growth < best) {
                    best = growth;
                    bi = i;
                    bk = k;
                }
            }
        }
        out[bi] = Union(out[bi], out[bk]);
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(bk));
    }
    long long area = 0;
    for (const SDL_Rect& r : out) area += Area(r);
    return static_cast<double>(area) <= MaxDirtyShare * static_cast<double>(width) * height;
}

SDL_Rect SdlFrameRecord::WorkArea(const SDL_Rect& r, int firstDrawn) const {
    SDL_Rect area = r;
    SDL_Rect touch{};
    for (std::size_t i = static_cast<std::size_t>(firstDrawn); i < calls.size(); ++i) {
        const SdlDrawCall& call = calls[i];
        if (!call.texture || !Intersect(call.bounds, r, touch)) continue;
        if (call.indexCount > 0 || call.vertexCount % 6 != 0) {
            // Not looked into: the whole call is taken.
            area = Union(area, call.bounds);
            continue;
        }
        const SDL_Vertex* v = vertices.data() + call.firstVertex;
        for (int q = 0; q + 6 <= call.vertexCount; q += 6) {
            SDL_Rect quad{}, inside{};
            if (AxisAlignedQuad(v + q, quad) && Intersect(quad, r, inside)) area = Union(area, quad);
        }
    }
    // The target's edge clips every call alike, full redraw or not.
    SDL_Rect onTarget{};
    Intersect(area, SDL_Rect{0, 0, width, height}, onTarget);
    return onTarget;
}

double SdlFrameRecord::Execute(SDL_Renderer* renderer, const SdlFrameRecord* previous, SDL_Surface* target,
                               SdlCheckpoint& checkpoint) const {
    std::vector<SDL_Rect>& rects = Shared().rects;
    const bool canCheckpoint = target && checkpoint.pixels && checkpoint.pixels->w == width &&
                               checkpoint.pixels->h == height && target->w == width && target->h == height;
    const bool restore = canCheckpoint && checkpoint.calls > 0 && checkpoint.calls <= static_cast<int>(calls.size()) &&
                         PrefixHash(checkpoint.calls) == checkpoint.prefix;
    const int firstDrawn = restore ? checkpoint.calls : 0;
    const bool aside =
        canCheckpoint && checkpoint.aside && checkpoint.aside->w == width && checkpoint.aside->h == height;
    if (previous && aside && DirtyRects(*previous, rects)) {
        long long area = 0;
        for (const SDL_Rect& r : rects) {
            // SDL draws an axis-aligned textured quad as a scaled blit, whose sampling shifts when a clip cuts
            // it. The calls are drawn within a work area that holds every such quad touching the rectangle
            // whole; what they draw in the work area outside the rectangle is put back as it was afterwards.
            // The work area is never grown again over the quads it cuts itself, so a tiled layer does not pull
            // in its neighbours one by one.
            const SDL_Rect work = WorkArea(r, firstDrawn);
            const bool wider = work.x != r.x || work.y != r.y || work.w != r.w || work.h != r.h;
            SDL_RenderFlush(renderer);
            SDL_SetClipRect(target, nullptr);
            if (wider) {
                SDL_Rect from = work, to = work;
                SDL_SetClipRect(checkpoint.aside, nullptr);
                SDL_BlitSurface(target, &from, checkpoint.aside, &to);
            }
            if (restore) {
                // The unchanging first calls, as they left the target, then the rest of the frame.
                // Drawn straight on the surface: the renderer's queue first, and not through its last clip.
                SDL_Rect from = r, to = r;
                SDL_BlitSurface(checkpoint.pixels, &from, target, &to);
            } else {
                // The frame's clear, then every call that touches the rectangle, as a full redraw would draw them.
                SDL_RenderSetClipRect(renderer, &r);
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
                SDL_RenderFillRect(renderer, &r);
            }
            SDL_Rect touch{};
            for (std::size_t i = static_cast<std::size_t>(firstDrawn); i < calls.size(); ++i) {
                if (Intersect(calls[i].bounds, r, touch)) DrawCallInside(renderer, calls[i], r, work, Shared().picked);
            }
            if (wider) {
                SDL_RenderFlush(renderer);
                SDL_SetClipRect(target, nullptr);
                // The four bands of the work area around the rectangle.
                const SDL_Rect bands[4] = {{work.x, work.y, work.w, r.y - work.y},
                                           {work.x, r.y + r.h, work.w, work.y + work.h - (r.y + r.h)},
                                           {work.x, r.y, r.x - work.x, r.h},
                                           {r.x + r.w, r.y, work.x + work.w - (r.x + r.w), r.h}};
                for (const SDL_Rect& band : bands) {
                    if (band.w <= 0 || band.h <= 0) continue;
                    SDL_Rect from = band, to = band;
                    SDL_BlitSurface(checkpoint.aside, &from, target, &to);
                }
            }
            area += Area(r);
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderFlush(renderer);
        return static_cast<double>(area) / (static_cast<double>(width) * height);
    }
    // A whole frame. The calls it shares at its start with the previous frame are likely to stay: the target
    // is kept after them as the new checkpoint.
    const int keep = previous && canCheckpoint ? CommonPrefix(*previous) : 0;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (keep > 0 && static_cast<int>(i) == keep && !(restore && checkpoint.calls == keep)) {
            SDL_RenderFlush(renderer);
            SDL_SetClipRect(checkpoint.pixels, nullptr);
            SDL_BlitSurface(target, nullptr, checkpoint.pixels, nullptr);
            checkpoint.calls = keep;
            checkpoint.prefix = PrefixHash(keep);
        }
        DrawCall(renderer, calls[i], nullptr);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
    return 1.0;
}

}  // namespace Quorvel::Engine
