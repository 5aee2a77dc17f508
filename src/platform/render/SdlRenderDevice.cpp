/*
 * Drives SDL for drawing by recording a frame's draw calls and replaying them when the frame ends.
 * BeginFrame opens one of two records, the draw methods append to it, and EndFrame executes it,
 * frees the textures released meanwhile, swaps the records and presents. Between BeginPicture and
 * EndPicture the same draw methods fill a separate record, which is executed into a texture.
 * Callers hold texture ids, not SDL pointers, and the id map owns the textures behind them. Text
 * is rendered into textures too, cached by string and style and dropped least recently used first.
 */
#include "platform/render/SdlRenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <list>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/FontSet.h"
#include "platform/render/PortraitFit.h"
#include "platform/render/SdlFrameRecord.h"

namespace Quorvel::Engine {
namespace {

SDL_BlendMode ToSdl(BlendMode b) {
    switch (b) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case BlendMode::None:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha:
            // Alpha leaves the switch instead of returning, so a value outside the enumerators
            // also ends as ordinary blending.
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Clamps before scaling, so 1.2 gives 255 and -0.3 gives 0, and rounds to nearest: 0.5 becomes
// 127.5 and then 128.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Cache key of a run. The zero byte keeps text and size apart: "A1" at size 2 and "A" at size 12
// would otherwise both read "A12". Sizes are rounded, so 17.6 and 18.0 share one entry.
std::string TextKey(std::string_view utf8, const TextRunStyle& s) {
    std::string key(utf8);
    key.push_back('\0');
    key += std::to_string(static_cast<int>(std::lround(s.pixelSize)));
    key.push_back(s.bold ? 'b' : 'r');
    return key;
}

}  // namespace

struct SdlRenderDevice::Impl {
    // A finished run, which refers to its texture by id only; the texture itself belongs to the
    // textures map.
    struct CachedText {
        TextRun run;
        // Value of the frame counter when the run was last rendered or fetched; EvictText keeps
        // runs of the current frame.
        std::uint64_t lastFrame;
        // This entry's place in textOrder. List iterators survive a splice, so it stays valid
        // while the key moves to the front.
        std::list<std::string>::iterator order;
    };

    SdlDeviceOptions options;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;   // offscreen target
    SDL_Surface* retained = nullptr;  // last frame read back from a window
    SDL_Renderer* renderer = nullptr;
    bool videoInit = false;
    bool ttfInit = false;
    std::unordered_map<TextureId, SDL_Texture*> textures;
    // Starts at 1 because 0 stands for "no texture" in draw calls and for failure in the methods
    // that return an id.
    TextureId nextTexture = 1;
    // Vertices converted to SDL's layout; kept between calls so that DrawGeometry reuses the
    // memory.
    std::vector<SDL_Vertex> scratch;
    std::unique_ptr<FontSet> fonts = std::make_unique<FontSet>();
    bool warnedNoFont = false;
    std::unordered_map<std::string, CachedText> textCache;
    std::list<std::string> textOrder;  // most recently used first
    std::uint64_t frame = 0;
    // The frame being recorded and the one before it (see SdlFrameRecord).
    SdlFrameRecord records[2];
    // Index of the record being filled, 0 or 1; the frame before it is at 1 - current.
    int current = 0;
    bool inFrame = false;
    /// The target still shows the previous frame when this one begins.
    bool previousOnTarget = false;
    /// The target keeps its pixels between frames: offscreen, or the software renderer's window surface.
    bool keepsPixels = false;
    std::vector<SDL_Texture*> doomed;  // destroyed during a frame: freed once the frame was drawn
    SdlCheckpoint checkpoint;          // its surface is owned here
    // The picture being drawn between BeginPicture and EndPicture (see RenderDevice::BeginPicture).
    SdlFrameRecord picture;
    // Not null exactly while a picture is open. The textures map owns it under the id BeginPicture
    // returned.
    SDL_Texture* pictureTarget = nullptr;
    int pictureWidth = 0, pictureHeight = 0;

    /// Where draw calls go: the picture being drawn, or the frame.
    SdlFrameRecord& Record() { return pictureTarget ? picture : records[current]; }

    /// The whole output in pixels (the drawable size of a high-DPI window).
    void OutputSize(int& w, int& h) const {
        if (surface) {
            w = surface->w;
            h = surface->h;
            return;
        }
        // Zeroed first, so a failed query reads as an empty output and not as stray values.
        w = h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
    }
    /// The game's rectangle on the output.
    SDL_Rect Content() const {
        int w = 0, h = 0;
        OutputSize(w, h);
        if (!options.letterbox) return {0, 0, w, h};
        const RectF r = PortraitFit::Content(w, h);
        return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
    }
    // Compares sizes only: a game rectangle as large as the output leaves no room for bars.
    bool Letterboxed() const {
        int w = 0, h = 0;
        OutputSize(w, h);
        const SDL_Rect c = Content();
        return c.w != w || c.h != h;
    }

    /// The surface the renderer draws on, when it is one this device can read and write directly.
    SDL_Surface* Target() const {
        if (surface) return surface;
        // Asked for again at each use, because SDL invalidates a window's surface when the window
        // is resized.
        return keepsPixels && window ? SDL_GetWindowSurface(window) : nullptr;
    }
    /// A checkpoint surface of the target's size and format (made again when the target changed).
    void PrepareCheckpoint() {
        SDL_Surface* t = keepsPixels ? Target() : nullptr;
        if (!t) return;
        // Both surfaces are matched to the target separately. One that could not be created stays
        // null and is tried again on the next call.
        for (SDL_Surface** c : {&checkpoint.pixels, &checkpoint.aside}) {
            if (*c && ((*c)->w != t->w || (*c)->h != t->h || (*c)->format->format != t->format->format)) {
                SDL_FreeSurface(*c);
                *c = nullptr;
                // The copied pixels went with the old surface, so the checkpoint must no longer
                // claim to cover any calls.
                checkpoint.calls = 0;
            }
            if (!*c) {
                *c = SDL_CreateRGBSurfaceWithFormat(0, t->w, t->h, 32, t->format->format);
                // Without this, blits from a surface with alpha would blend; here they must copy
                // the pixels exactly, alpha included.
                if (*c) SDL_SetSurfaceBlendMode(*c, SDL_BLENDMODE_NONE);
            }
        }
        // The target is a source of copies as well, so it needs the same plain-copy mode.
        SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_NONE);
    }

    // Recorded calls hold raw SDL_Texture pointers until the record is executed, so a texture
    // given up during a frame waits in doomed; EndFrame destroys it after drawing.
    void Release(SDL_Texture* t) {
        if (inFrame)
            doomed.push_back(t);
        else
            SDL_DestroyTexture(t);
    }

    // The order matters: textures go before their renderer, and the renderer before the window or
    // surface it draws on. It also cleans up after a Create that failed halfway, hence the checks
    // for null and the two init flags.
    ~Impl() {
        textCache.clear();
        for (auto& [id, t] : textures) SDL_DestroyTexture(t);
        textures.clear();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (surface) SDL_FreeSurface(surface);
        if (retained) SDL_FreeSurface(retained);
        if (checkpoint.pixels) SDL_FreeSurface(checkpoint.pixels);
        if (checkpoint.aside) SDL_FreeSurface(checkpoint.aside);
        fonts.reset();  // fonts are closed before TTF_Quit
        if (ttfInit) TTF_Quit();
        if (videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Takes ownership of the texture. Ids count up instead of being recycled, so a stale id is
    // simply not found and does not hit a newer texture.
    TextureId Add(SDL_Texture* t) {
        TextureId id = nextTexture++;
        textures.emplace(id, t);
        return id;
    }

    // Drops runs from the back of textOrder until the cache fits. With a limit of 2 in frame 7 and
    // runs last used in frames 7, 7 and 5, only the one from frame 5 goes.
    void EvictText() {
        // Runs used this frame stay: their textures may still be drawn before present.
        while (static_cast<int>(textCache.size()) > options.textCacheSize && !textOrder.empty()) {
            auto it = textCache.find(textOrder.back());
            // The list is ordered by use, so once the oldest run belongs to this frame, so do
            // those before it. The cache may therefore exceed its limit for a while.
            if (it->second.lastFrame == frame) break;
            // The texture can already be gone if a caller destroyed it by the run's id.
            if (auto t = textures.find(it->second.run.texture); t != textures.end()) {
                Release(t->second);
                textures.erase(t);
            }
            textCache.erase(it);
            textOrder.pop_back();
        }
    }
};

// Builds the device step by step in an Impl. Returning null at any step lets the Impl destructor
// undo what was done so far. Missing fonts are not a reason to fail.
std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Create(const SdlDeviceOptions& options) {
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    // A width or height of zero or less becomes 1, so SDL is never asked for an empty surface or
    // window.
    const int w = std::max(options.width, 1), h = std::max(options.height, 1);
    if (options.offscreen) {
        impl->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (impl->surface) impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
        if (!impl->renderer) {
            Log::Error("Render", "cannot create an offscreen {}x{} surface: {}", w, h, SDL_GetError());
            return nullptr;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error("Render", "cannot start SDL video: {}", SDL_GetError());
            return nullptr;
        }
        // Set only after success, so the destructor quits the video subsystem exactly when this
        // device started it.
        impl->videoInit = true;
        // High-DPI: the renderer's output is then the drawable size, so the game draws crisply at full resolution.
        impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!impl->window) {
            Log::Error("Render", "cannot open a {}x{} window: {}", w, h, SDL_GetError());
            return nullptr;
        }
        Uint32 flags = SDL_RENDERER_ACCELERATED;
        if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
        impl->renderer = SDL_CreateRenderer(impl->window, -1, flags);
        if (!impl->renderer) {
            Log::Warning("Render", "no accelerated renderer ({}); using the software renderer", SDL_GetError());
            impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!impl->renderer) {
            Log::Error("Render", "cannot create a renderer for the window: {}", SDL_GetError());
            return nullptr;
        }
    }
    if (TTF_Init() == 0) {
        impl->ttfInit = true;
        impl->fonts->Load(options.fontPath, options.fallbackFontPath);
    } else {
        Log::Error("Render", "cannot start SDL_ttf: {}; text will not be drawn", TTF_GetError());
    }
    SDL_RendererInfo info{};
    // Asks the renderer that was really created, since the accelerated request may have ended in
    // the software fallback.
    SDL_GetRendererInfo(impl->renderer, &info);
    Log::Info("Render", "{} device {}x{} on the \"{}\" renderer", options.offscreen ? "offscreen" : "window", w, h,
              info.name ? info.name : "?");
    // Only a target that keeps its pixels, and only the software renderer (where every pixel costs), redraws
    // just what changed; accelerated back ends draw whole frames.
    const bool software =
        (info.flags & SDL_RENDERER_SOFTWARE) != 0 || (info.name && std::string(info.name) == "software");
    // Decided once, here. It gates the checkpoint, the reuse of the previous frame and direct
    // access to the window surface.
    impl->keepsPixels = options.redrawOnlyChanges && (options.offscreen || software);
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(std::move(impl)));
}

SdlRenderDevice::SdlRenderDevice(std::unique_ptr<Impl> i) : impl(std::move(i)) {}

SdlRenderDevice::~SdlRenderDevice() = default;

// While a picture is open, its size takes the place of the game rectangle's, so code that lays
// itself out by Width and Height fits the picture.
int SdlRenderDevice::Width() const {
    if (impl->pictureTarget) return impl->pictureWidth;
    return impl->Content().w;
}

int SdlRenderDevice::Height() const {
    if (impl->pictureTarget) return impl->pictureHeight;
    return impl->Content().h;
}

RectF SdlRenderDevice::ContentRect() const {
    const SDL_Rect c = impl->Content();
    return {static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w), static_cast<float>(c.h)};
}

// Pixels per window unit: a window 800 units wide with a 1600 pixel output gives 2. An offscreen
// device, or a size of zero, gives 1. The heights are read but not used.
float SdlRenderDevice::PixelsPerPoint() const {
    if (!impl->window) return 1.0f;
    int points = 0, h = 0, pixels = 0;
    SDL_GetWindowSize(impl->window, &points, &h);
    impl->OutputSize(pixels, h);
    return points > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

// True only when the mode really changed; no window, a mode already in force and a refusal by SDL
// all give false.
bool SdlRenderDevice::SetFullscreen(bool on) {
    if (!impl->window || on == IsFullscreen()) return false;
    // The desktop's own mode: no mode switch, and the letter-box keeps the game whole on any monitor.
    if (SDL_SetWindowFullscreen(impl->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Render", "cannot switch fullscreen {}: {}", on ? "on" : "off", SDL_GetError());
        return false;
    }
    return true;
}

bool SdlRenderDevice::IsFullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test also holds for the mode
    // SetFullscreen chooses.
    return impl->window && (SDL_GetWindowFlags(impl->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool SdlRenderDevice::SetVSync(bool on) {
    if (!impl->window) return false;
    if (SDL_RenderSetVSync(impl->renderer, on ? 1 : 0) != 0) {
        Log::Warning("Render", "cannot switch vsync {}: {}", on ? "on" : "off", SDL_GetError());
        return false;
    }
    return true;
}

bool SdlRenderDevice::IsOffscreen() const {
    return impl->surface != nullptr;
}

std::string SdlRenderDevice::RendererName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl->renderer, &info);
    return info.name ? info.name : "";
}

int SdlRenderDevice::CachedTextRuns() const {
    return static_cast<int>(impl->textCache.size());
}

// Call with no picture open: Width and Height would otherwise give the picture's size to the
// frame's record. The counters reset here, so the last frame's stats can be read until the next
// frame begins.
void SdlRenderDevice::BeginFrame(Color c) {
    stats = {};
    // Advanced before any drawing, so runs used from here on carry this frame's number and are
    // held back from eviction.
    ++impl->frame;
    impl->inFrame = true;
    impl->records[impl->current].Begin(SDL_Color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}, Width(),
                                       Height());
}

// Executes the record, then does the steps that depend on it: freeing textures, swapping records,
// reading back and presenting. The order must hold, as each step relies on the ones before it.
void SdlRenderDevice::EndFrame() {
    Impl& m = *impl;
    const bool boxed = m.Letterboxed();
    if (boxed) {
        // Drawn whole inside the game's rectangle, then the bars. Redrawing only changes assumes the frame
        // covers the target, so a letter-boxed frame always draws whole.
        const SDL_Rect content = m.Content();
        int w = 0, h = 0;
        m.OutputSize(w, h);
        // Moves the origin to the game rectangle, so recorded coordinates need no offset. It is
        // reset before the bars, which are placed in output coordinates.
        SDL_RenderSetViewport(m.renderer, &content);
        lastRedrawShare = m.records[m.current].Execute(m.renderer, nullptr, nullptr, m.checkpoint);
        SDL_RenderSetViewport(m.renderer, nullptr);
        // The bars must replace whatever lies there, not blend with it.
        SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
        // Left, right, top and bottom. For content {656, 0, 608, 1080} on a 1920x1080 output the
        // side bars are 656 wide each (1920 - 656 - 608 = 656), and the other two have no height
        // and are skipped.
        const SDL_Rect bars[4] = {{0, 0, content.x, h},
                                  {content.x + content.w, 0, w - content.x - content.w, h},
                                  {content.x, 0, content.w, content.y},
                                  {content.x, content.y + content.h, content.w, h - content.y - content.h}};
        for (const SDL_Rect& bar : bars) {
            if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(m.renderer, &bar);
        }
        SDL_RenderFlush(m.renderer);
    } else {
        // Null on the first frame, after a letter-boxed one and on targets that do not keep their
        // pixels; Execute then draws everything.
        const SdlFrameRecord* previous = m.previousOnTarget ? &m.records[1 - m.current] : nullptr;
        m.PrepareCheckpoint();
        lastRedrawShare =
            m.records[m.current].Execute(m.renderer, previous, m.keepsPixels ? m.Target() : nullptr, m.checkpoint);
    }
    // Cleared once the record has been executed: nothing waits for the doomed textures now, and
    // later releases can happen at once.
    m.inFrame = false;
    for (SDL_Texture* t : m.doomed) SDL_DestroyTexture(t);
    m.doomed.clear();
    // A letter-boxed picture is shifted and framed by bars, so the next frame cannot build on it.
    m.previousOnTarget = m.keepsPixels && !boxed;
    // The record just drawn becomes the previous one, and the older one is free for the next
    // BeginFrame.
    m.current = 1 - m.current;
    SDL_RenderSetClipRect(impl->renderer, nullptr);
    if (impl->window) {
        // Read before presenting, because the back buffer's content is undefined afterwards. The
        // request covers one frame only.
        if (retainNext) {
            retainNext = false;
            int w = 0, h = 0;
            impl->OutputSize(w, h);
            // The surface is reused from one request to the next and remade only when the output
            // size differs.
            if (impl->retained && (impl->retained->w != w || impl->retained->h != h)) {
                SDL_FreeSurface(impl->retained);
                impl->retained = nullptr;
            }
            if (!impl->retained) impl->retained = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (impl->retained && SDL_RenderReadPixels(impl->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                       impl->retained->pixels, impl->retained->pitch) != 0) {
                Log::Warning("Render", "cannot read the frame back: {}", SDL_GetError());
            }
        }
        SDL_RenderPresent(impl->renderer);
    } else {
        // Nothing is presented offscreen; the flush carries out queued commands so the surface's
        // pixels are ready for CopyPixels and SavePng.
        SDL_RenderFlush(impl->renderer);
    }
}

// Expects rows packed without gaps, four bytes per pixel in the order R, G, B, A on any platform.
// With null pixels the content stays undefined. Returns 0 on failure.
TextureId SdlRenderDevice::CreateTexture(int width, int height, const std::uint8_t* rgba, bool linear) {
    SDL_Texture* t = SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        Log::Error("Render", "cannot create a {}x{} texture: {}", width, height, SDL_GetError());
        return 0;
    }
    if (rgba) SDL_UpdateTexture(t, nullptr, rgba, width * 4);
    SDL_SetTextureScaleMode(t, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return impl->Add(t);
}

// Calls already recorded in this frame still draw with the texture, while later ones naming the id
// are dropped. An unknown id is ignored.
void SdlRenderDevice::DestroyTexture(TextureId id) {
    if (auto it = impl->textures.find(id); it != impl->textures.end()) {
        impl->Release(it->second);
        impl->textures.erase(it);
    }
}

void SdlRenderDevice::DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices, TextureId texture,
                                   BlendMode blend) {
    // Without indices the vertices are taken in threes as they come; fewer than three corners make
    // no triangle.
    const std::size_t count = indices.empty() ? vertices.size() : indices.size();
    if (count < 3) return;
    SDL_Texture* tex = nullptr;
    if (texture) {
        auto it = impl->textures.find(texture);
        if (it == impl->textures.end()) return;  // destroyed or evicted: draw nothing rather than a wrong texture
        tex = it->second;
    }
    auto& sv = impl->scratch;
    sv.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        sv[i].position = {v.position.x, v.position.y};
        sv[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
        sv[i].tex_coord = {v.uv.x, v.uv.y};
    }
    // Drawn when the frame ends (see SdlFrameRecord).
    impl->Record().Add(tex, texture, ToSdl(blend), sv.data(), static_cast<int>(sv.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    ++stats.drawCalls;
    // Counted when recorded, so the stats show what was asked for, even if EndFrame redraws only
    // part of it. A quad with 6 indices adds 2.
    stats.triangles += static_cast<int>(count / 3);
}

// Records a plain rectangle when all edges lie on whole pixels. A fractional edge such as x =
// 10.5, or an empty or negative size, goes to the base class instead.
void SdlRenderDevice::FillRect(const RectF& r, Color c, BlendMode blend) {
    const bool whole = r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
                       r.height == std::floor(r.height) && r.width > 0 && r.height > 0;
    if (!whole) {
        RenderDevice::FillRect(r, c, blend);
        return;
    }
    ++stats.drawCalls;
    stats.triangles += 2;
    const SDL_Rect rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                        static_cast<int>(r.height)};
    impl->Record().AddFill(rect, SDL_Color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}, ToSdl(blend));
}

// Rounds outward so no touched pixel is lost: x = 10.4 and width 5.2 end at 15.6, giving pixels 10
// to 16, a clip 6 wide. A negative size becomes an empty clip. The clip belongs to the active
// record, so one set in a picture leaves the frame's alone.
void SdlRenderDevice::SetClipRect(const RectF* r) {
    if (!r) {
        impl->Record().SetClip(nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(r->x)), y0 = static_cast<int>(std::floor(r->y));
    const int x1 = static_cast<int>(std::ceil(r->x + r->width)), y1 = static_cast<int>(std::ceil(r->y + r->height));
    SDL_Rect rect{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    impl->Record().SetClip(&rect);
}

TextureId SdlRenderDevice::BeginPicture(int width, int height, Color clear) {
    // Pictures do not nest. Each early return gives 0 and leaves the device as it was, so the
    // caller can draw directly instead.
    if (impl->pictureTarget || width <= 0 || height <= 0) return 0;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl->renderer, &info);
    if ((info.flags & SDL_RENDERER_TARGETTEXTURE) == 0) return 0;
    // A reported maximum of 0 is taken as no known limit.
    if ((info.max_texture_width > 0 && width > info.max_texture_width) ||
        (info.max_texture_height > 0 && height > info.max_texture_height))
        return 0;
    SDL_Texture* t =
        SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) {
        Log::Warning("Render", "cannot create a {}x{} picture: {}", width, height, SDL_GetError());
        return 0;
    }
    // Drawn unscaled and opaque: a plain copy of its pixels.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    // From here on Record() sends draw calls to the picture.
    impl->pictureTarget = t;
    impl->pictureWidth = width;
    impl->pictureHeight = height;
    impl->picture.Begin(SDL_Color{ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a)}, width, height);
    // The id is valid at once, but the pixels are drawn only in EndPicture.
    return impl->Add(t);
}

void SdlRenderDevice::EndPicture() {
    Impl& m = *impl;
    if (!m.pictureTarget) return;
    SDL_Texture* t = m.pictureTarget;
    // Closed before anything can fail, so drawing and sizes return to the frame even on the early
    // return below.
    m.pictureTarget = nullptr;
    // The frame's own calls are drawn when it ends, so nothing of it is on the renderer's queue yet.
    if (SDL_SetRenderTarget(m.renderer, t) != 0) {
        Log::Warning("Render", "cannot draw into a picture: {}", SDL_GetError());
        return;
    }
    // Execute needs a checkpoint argument, but with no target surface it is not used, so an empty
    // one keeps the frame's own intact.
    SdlCheckpoint none;
    m.picture.Execute(m.renderer, nullptr, nullptr, none);
    SDL_SetRenderTarget(m.renderer, nullptr);
    m.picture.Begin(SDL_Color{}, 0, 0);
}

// Returns the cached run or renders a new one. Stats count each request, cache hits included.
// Empty text, missing fonts and failed rendering give an empty run whose texture is 0.
TextRun SdlRenderDevice::RenderTextRun(std::string_view utf8, const TextRunStyle& style) {
    ++stats.textRuns;
    if (utf8.empty()) return {};
    if (!impl->fonts->Loaded()) {
        if (!impl->warnedNoFont) Log::Warning("Render", "no font loaded: text is not drawn");
        impl->warnedNoFont = true;
        return {};
    }
    const std::string key = TextKey(utf8, style);
    if (auto it = impl->textCache.find(key); it != impl->textCache.end()) {
        it->second.lastFrame = impl->frame;
        // Relinks the node at the front without copying the key or breaking the stored iterator.
        impl->textOrder.splice(impl->textOrder.begin(), impl->textOrder, it->second.order);
        return it->second.run;
    }

    const int size = static_cast<int>(std::lround(std::max(style.pixelSize, 1.0f)));
    const std::string text(utf8);
    std::vector<TextSpan> spans = impl->fonts->Split(text);
    // Each span is rendered by its font and the pieces are laid on one baseline.
    struct Piece {
        SDL_Surface* surface;
        int ascent;
    };
    std::vector<Piece> pieces;
    int width = 0, ascent = 0, descent = 0;
    for (const TextSpan& s : spans) {
        TTF_Font* f = impl->fonts->Get(s.font, size, style.bold);
        // A span whose font is unavailable is tried with the main font; if that is missing too,
        // the span is left out and the rest is still drawn.
        if (!f) f = impl->fonts->Get(FontSet::Main, size, style.bold);
        if (!f) continue;
        const std::string part = text.substr(s.begin, s.end - s.begin);
        // Rendered in white, so the vertex colour at draw time gives the tint and one cached
        // texture serves every colour.
        SDL_Surface* surf = TTF_RenderUTF8_Blended(f, part.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surf) continue;
        pieces.push_back({surf, TTF_FontAscent(f)});
        width += surf->w;
        ascent = std::max(ascent, TTF_FontAscent(f));
        // The part below the baseline. Pieces 20 high with ascent 15 and 24 high with ascent 17
        // give ascent 17 and descent 7: the run is 24 high, and the first piece starts at y = 2.
        descent = std::max(descent, surf->h - TTF_FontAscent(f));
    }
    TextRun run{};
    if (!pieces.empty() && width > 0) {
        SDL_Surface* all = SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888);
        if (all) {
            // Transparent white, not transparent black: linear filtering mixes neighbouring
            // colours, and black would darken the glyph edges.
            SDL_FillRect(all, nullptr, SDL_MapRGBA(all->format, 255, 255, 255, 0));
            int x = 0;
            for (const Piece& p : pieces) {
                // Copies the glyphs' alpha as it is; blending onto the transparent surface would
                // alter it.
                SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
                SDL_Rect dst{x, ascent - p.ascent, p.surface->w, p.surface->h};
                SDL_BlitSurface(p.surface, nullptr, all, &dst);
                x += p.surface->w;
            }
            if (SDL_Texture* t = SDL_CreateTextureFromSurface(impl->renderer, all)) {
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
                run = {impl->Add(t), all->w, all->h};
            }
            SDL_FreeSurface(all);
        }
    }
    for (const Piece& p : pieces) SDL_FreeSurface(p.surface);
    // Failures are not cached, so the next request tries again.
    if (!run.texture) return run;

    // The key goes in first, because the cache entry stores an iterator to it.
    impl->textOrder.push_front(key);
    impl->textCache.emplace(key, Impl::CachedText{run, impl->frame, impl->textOrder.begin()});
    // The new run carries the current frame number, so this cannot evict the run about to be
    // returned.
    impl->EvictText();
    return run;
}

// Measures without rendering or creating a texture. A cached run answers with its real size but
// does not count as used, so measuring does not keep it in the cache.
Vec2 SdlRenderDevice::MeasureTextRun(std::string_view utf8, const TextRunStyle& style) {
    const int size = static_cast<int>(std::lround(std::max(style.pixelSize, 1.0f)));
    if (!impl->fonts->Loaded()) return {0.0f, static_cast<float>(size)};
    if (auto it = impl->textCache.find(TextKey(utf8, style)); it != impl->textCache.end()) {
        return {static_cast<float>(it->second.run.width), static_cast<float>(it->second.run.height)};
    }
    const std::string text(utf8);
    int width = 0;
    for (const TextSpan& s : impl->fonts->Split(text)) {
        TTF_Font* f = impl->fonts->Get(s.font, size, style.bold);
        if (!f) f = impl->fonts->Get(FontSet::Main, size, style.bold);
        int w = 0, h = 0;
        if (f && TTF_SizeUTF8(f, text.substr(s.begin, s.end - s.begin).c_str(), &w, &h) == 0) width += w;
    }
    return {static_cast<float>(width), LineHeight(style)};
}

// Takes the larger line skip of the two fonts, so a line that mixes them has room for both.
float SdlRenderDevice::LineHeight(const TextRunStyle& style) {
    const int size = static_cast<int>(std::lround(std::max(style.pixelSize, 1.0f)));
    int skip = 0;
    for (int i : {FontSet::Main, FontSet::Fallback}) {
        if (TTF_Font* f = impl->fonts->Get(i, size, style.bold)) skip = std::max(skip, TTF_FontLineSkip(f));
    }
    // With no usable font the height is estimated from the size: 20 gives 23.4.
    return skip > 0 ? static_cast<float>(skip) : style.pixelSize * 1.17f;
}

// Offscreen only; a window device returns an empty vector. Each value is one ARGB8888 pixel, rows
// from top to bottom without gaps.
std::vector<std::uint32_t> SdlRenderDevice::CopyPixels() const {
    std::vector<std::uint32_t> out;
    SDL_Surface* s = impl->surface;
    if (!s) return out;
    out.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    for (int y = 0; y < s->h; ++y) {
        // Copied row by row because the surface's pitch may be larger than its width in bytes.
        std::memcpy(out.data() + static_cast<std::size_t>(y) * s->w, static_cast<const char*>(s->pixels) + y * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    }
    return out;
}

// Saves the live surface when offscreen, otherwise the last frame read back from the window.
bool SdlRenderDevice::SavePng(const std::string& path) {
    SDL_Surface* src = impl->surface ? impl->surface : impl->retained;
    if (!src) {
        Log::Error("Render", "cannot save \"{}\": no frame was kept (call RetainNextFrame before the frame)", path);
        return false;
    }
    // Written beside the target and renamed over it, so a failure never leaves a torn file.
    std::error_code ec;
    const std::filesystem::path target(path);
    // An error here is not checked: without the directory, writing the file below fails and is
    // reported.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    const std::string tmp = path + ".tmp";
    if (IMG_SavePNG(src, tmp.c_str()) != 0) {
        Log::Error("Render", "cannot write \"{}\": {}", path, IMG_GetError());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    std::filesystem::rename(tmp, target, ec);
    if (ec) {
        Log::Error("Render", "cannot move the screenshot into \"{}\": {}", path, ec.message());
        // Comes after the log line because it overwrites the error code.
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace Quorvel::Engine
