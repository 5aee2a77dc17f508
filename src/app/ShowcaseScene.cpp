/*
 * Builds a demonstration scene entirely in code: a camera, a grid, glowing shapes, a dotted path,
 * a particle fountain and a text overlay. BuildShowcaseScene runs once and lays everything out in
 * world units; after that, Spinner and Orbiter move their objects in Update, and the overlay
 * callback redraws the text. Text is the exception to world units: it is placed in pixels, scaled
 * from a fixed design height. If the runtime has no render system, the objects are still created
 * but the text is left out.
 */
#include "app/ShowcaseScene.h"

#include <cmath>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ShapeTessellator.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel::App {
using namespace Quorvel::Engine;

namespace {

// Text sizes and heights in the overlay are written for a screen this many pixels tall and scaled
// to the real one. On a device 1480 pixels high the factor is 0.5, so the 200 pixel title is drawn
// at 100.
constexpr float DesignHeight = 2960.0f;

// Spins its object and breathes its glow: motion without physics.
class Spinner final : public Component {
public:
    // At 45 degrees per second, a full turn takes 8 seconds.
    float DegreesPerSecond = 45.0f;
    void Update() override {
        GetTransform().Rotate(DegreesPerSecond * Time::DeltaTime());
        // The sprite is optional: without one the object still turns. The glow swings between 0.65
        // and 1.35 about every 2.1 seconds and overwrites the intensity that AddShape set.
        if (auto* s = GetComponent<SpriteRenderer>()) {
            s->GlowIntensity = 1.0f + 0.35f * std::sin(static_cast<float>(Time::GameTime()) * 3.0f);
        }
    }
};

// Moves along a circle around its parent's origin.
class Orbiter final : public Component {
public:
    // The position is worked out from the total game time instead of being added up frame by
    // frame, so uneven frames cannot make the circle drift. At speed 1.4 a lap takes about 4.5
    // seconds.
    float Radius = 3.6f;
    float Speed = 1.4f;
    void Update() override {
        const float a = static_cast<float>(Time::GameTime()) * Speed;
        GetTransform().SetLocalPosition({std::cos(a) * Radius, std::sin(a) * Radius, 0.0f});
    }
};

// Returns the new sprite so the caller can adjust it further or reach its object through Owner().
// Sorting order 10 puts the shapes between the aiming path at 5 and the orbiting dot at 20.
SpriteRenderer& AddShape(Scene& scene, const char* name, Vec2 at, Sprite sprite, Color tint, float glowSize) {
    GameObject& go = scene.CreateObject(name);
    go.GetTransform().SetPosition({at.x, at.y, 0.0f});
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.Shape = std::move(sprite);
    sr.Tint = tint;
    sr.Glow = true;
    sr.GlowSize = glowSize;
    sr.GlowIntensity = 1.1f;
    sr.SortingOrder = 10;
    return sr;
}

// Makes a closed outline of 2 * points corners that alternate between the two radii, starting
// straight up. Five points give ten corners 36 degrees apart. With equal radii the result is a
// regular polygon: Star(3, 1.3, 1.3) has six corners 60 degrees apart, the hexagon used below.
std::vector<Vec2> Star(int points, float outer, float inner) {
    std::vector<Vec2> loop;
    for (int i = 0; i < points * 2; ++i) {
        float a = (90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * Deg2Rad;
        float r = i % 2 == 0 ? outer : inner;
        loop.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return loop;
}

// Centres the text across the device and around centerY, using the size of the rendered run. A
// glow of 0 skips the halo.
void DrawCenteredText(RenderDevice& d, const TextureId glow, std::string_view text, float pixelSize, float centerY,
                      Color color, Color glowColor) {
    TextRunStyle style{pixelSize, false};
    TextRun run = d.RenderTextRun(text, style);
    const float w = static_cast<float>(run.width), h = static_cast<float>(run.height);
    // Rounded to whole pixels so that the text texture is not smeared across neighbouring pixels.
    const float x = std::round((static_cast<float>(d.Width()) - w) * 0.5f), y = std::round(centerY - h * 0.5f);
    std::vector<Vertex> v;
    if (glow) {
        // The halo reaches 0.8 text heights past each side and 0.6 above and below. A run of 400
        // by 100 gets a halo of 560 by 220 around the same centre.
        ShapeTessellator::Quad({x - h * 0.8f, y - h * 0.6f, w + h * 1.6f, h * 2.2f}, glowColor, v);
        d.DrawGeometry(v, {}, glow, BlendMode::Additive);
        // The list is used again for the text, so the halo's corners must go first or they would
        // be drawn a second time with the text texture.
        v.clear();
    }
    if (!run.texture) return;
    ShapeTessellator::Quad({x, y, w, h}, color, v);
    d.DrawGeometry(v, {}, run.texture, BlendMode::Alpha);
}

}  // namespace

void BuildShowcaseScene(Runtime& runtime) {
    Scene& scene = runtime.GetScene();
    RenderSystem* render = RenderSystem::Of(runtime);

    GameObject& camObject = scene.CreateObject("Main Camera");
    camObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& cam = camObject.AddComponent<Camera>();
    cam.BackgroundColor = {0.015f, 0.012f, 0.045f, 1.0f};

    // A faint grid gives depth to the dark field.
    for (int i = -4; i <= 4; ++i) {
        // Nine upright lines, 2 units apart, from x = -8 to 8.
        GameObject& g = scene.CreateObject("Grid");
        auto& v = g.AddComponent<LineRenderer>();
        v.Points = {{i * 2.0f, -16.0f}, {i * 2.0f, 16.0f}};
        v.Width = 0.03f;
        v.Tint = {0.25f, 0.3f, 0.8f, 0.22f};
        v.Blend = BlendMode::Additive;
    }
    // Seventeen level lines from y = -16 to 16, which matches the length of the upright ones. They
    // run one unit past the outermost upright on each side.
    for (int j = -8; j <= 8; ++j) {
        GameObject& g = scene.CreateObject("Grid");
        auto& h = g.AddComponent<LineRenderer>();
        h.Points = {{-9.0f, j * 2.0f}, {9.0f, j * 2.0f}};
        h.Width = 0.03f;
        h.Tint = {0.25f, 0.3f, 0.8f, 0.22f};
        h.Blend = BlendMode::Additive;
    }

    AddShape(scene, "Circle", {-3.6f, 4.2f}, Sprite::Circle(1.5f), {0.2f, 0.95f, 1.0f, 1.0f}, 1.6f);
    AddShape(scene, "Star", {3.6f, 4.2f}, Sprite::Polygon(Star(5, 1.9f, 0.85f)), {1.0f, 0.25f, 0.8f, 1.0f}, 1.6f);
    auto& capsule =
        AddShape(scene, "Capsule", {0.0f, -4.6f}, Sprite::Capsule(6.0f, 1.1f), {0.35f, 1.0f, 0.45f, 1.0f}, 1.2f);
    capsule.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 12.0f});

    // The animated element: a spinning ring with a dot circling it.
    auto& ring = AddShape(scene, "Ring", {0.0f, 0.0f}, Sprite::Ring(2.4f, 0.28f), {1.0f, 0.72f, 0.15f, 1.0f}, 1.4f);
    auto& hex = AddShape(scene, "Hexagon", {0.0f, 0.0f}, Sprite::Polygon(Star(3, 1.3f, 1.3f)),
                         {1.0f, 0.72f, 0.15f, 1.0f}, 0.8f);
    hex.Shape.Outline = true;
    hex.Shape.Thickness = 0.12f;
    // As a child of the ring, the hexagon turns with it and needs no Spinner of its own.
    hex.GetTransform().SetParent(&ring.GetTransform(), false);
    ring.Owner().AddComponent<Spinner>();
    // The dot hangs under a separate, unmoving root rather than the ring; otherwise the ring's
    // spin would be added to the orbit speed.
    GameObject& orbitRoot = scene.CreateObject("Orbit");
    GameObject& dot = scene.CreateObject("Orbiter", &orbitRoot.GetTransform());
    auto& dotSprite = dot.AddComponent<SpriteRenderer>();
    dotSprite.Shape = Sprite::Circle(0.32f);
    dotSprite.Tint = {1.0f, 1.0f, 1.0f, 1.0f};
    dotSprite.Glow = true;
    dotSprite.GlowSize = 0.9f;
    dotSprite.GlowColor = {1.0f, 0.5f, 0.9f, 1.0f};
    dotSprite.SortingOrder = 20;
    dot.AddComponent<Orbiter>();

    // A dotted aiming path.
    GameObject& path = scene.CreateObject("Path");
    auto& line = path.AddComponent<LineRenderer>();
    // Both ends are included, so there are 41 points, 0.3 apart, from x = -6 to 6. The wave stays
    // between y = -8.8 and -7.6.
    for (int i = 0; i <= 40; ++i) {
        float x = -6.0f + 12.0f * static_cast<float>(i) / 40.0f;
        line.Points.push_back({x, -8.2f + 0.6f * std::sin(x * 1.1f)});
    }
    line.Style = LineStyle::Dotted;
    line.Width = 0.16f;
    line.GapLength = 0.22f;
    line.Tint = {0.6f, 0.85f, 1.0f, 0.85f};
    line.SortingOrder = 5;

    // A particle fountain with a child effect of sparks.
    GameObject& fountain = scene.CreateObject("Fountain");
    fountain.GetTransform().SetPosition({0.0f, -11.5f, 0.0f});
    {
        // Both effects receive their settings, and the sparks are attached, before this scope
        // closes.
        Scene::ConstructionScope scope(scene);
        auto& fx = fountain.AddComponent<ParticleEffect>();
        fx.EmissionRate = 90.0f;
        fx.StartSpeed = {5.0f, 8.0f};
        fx.StartLifetime = {1.0f, 1.6f};
        fx.StartSize = {0.6f, 1.1f};
        fx.Texture = ParticleTexture::Glow;
        fx.Direction = 90.0f;
        fx.Spread = 40.0f;
        fx.Gravity = 6.0f;
        fx.StartColor = {0.3f, 0.8f, 1.0f, 1.0f};
        // The alpha ends at 0, so particles fade out instead of vanishing at the end of their
        // life.
        fx.EndColor = {1.0f, 0.3f, 0.9f, 0.0f};
        fx.SortingOrder = 30;
        GameObject& sparks = scene.CreateObject("Sparks", &fountain.GetTransform());
        auto& sp = sparks.AddComponent<ParticleEffect>();
        sp.EmissionRate = 25.0f;
        sp.StartSpeed = {2.0f, 4.0f};
        sp.StartLifetime = {0.6f, 1.0f};
        sp.StartSize = {0.2f, 0.35f};
        sp.StartColor = {1.0f, 0.95f, 0.6f, 1.0f};
        sp.EmitRadius = 0.6f;
        sp.SortingOrder = 31;
    }
    // Start with the fountain already flowing, as a running scene would look.
    for (auto* fx : fountain.GetComponentsInChildren<ParticleEffect>()) {
        // Ninety steps of 1/60 second run the effects 1.5 seconds ahead, close to the fountain's
        // longest particle life of 1.6 seconds, so the stream is nearly full on the first frame.
        for (int i = 0; i < 90; ++i) fx->Simulate(1.0f / 60.0f);
    }

    if (render) {
        const TextureId glow = render->Textures().glow;
        // The callback outlives this function, so it keeps the glow texture id by value. It reads
        // the device height on each draw, so the text follows a change of size.
        render->AddOverlay(100, [glow](RenderDevice& d) {
            const float s = static_cast<float>(d.Height()) / DesignHeight;
            DrawCenteredText(d, glow, "Quorvel", 200.0f * s, 420.0f * s, {0.85f, 0.97f, 1.0f, 1.0f},
                             {0.1f, 0.5f, 1.0f, 0.55f});
            DrawCenteredText(d, 0, "쿼벨 — 한국어 텍스트", 84.0f * s, 640.0f * s, {1.0f, 0.8f, 0.95f, 1.0f}, {});
            DrawCenteredText(d, 0, "engine showcase", 54.0f * s, 2800.0f * s, {0.5f, 0.55f, 0.8f, 1.0f}, {});
        });
    }
}

}  // namespace Quorvel::App
