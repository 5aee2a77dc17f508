/*
 * Builds the pieces that UI views are made of: rectangles, images, labels, panels, buttons, badges
 * and currency icons. Element and Stretch create rectangles, Box and Label put a graphic on one,
 * and the larger pieces nest several of these. In the nested panels, corner radii change by the
 * same amount as the edges, so the rounded corners stay concentric. Which layer is returned
 * matters: the panels return their inner fill, the buttons the Button component on their outermost
 * object.
 */
#include "fx/ViewBuilderKit.h"

#include "content/CurrencySkinLibrary.h"
#include "content/Library.h"
#include "fx/IconPainter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/LocalizedText.h"

namespace Quorvel::ViewBuilderKit {

namespace {
// The painted currency icon of `payment` over `root`, when the currency looks are installed.
bool PaintedCurrencyIcon(Engine::Scene& scene, Engine::RectTransform& root, EPayment payment, float size) {
    // Returns false before creating anything when the skin library is absent, has no entry for
    // this payment, or names an icon that IconPainter does not have. The caller then draws its own
    // shape under the same root.
    const CurrencySkinData* skin = Library::Has<CurrencySkinLibrary>() ? Library::CurrencySkin().Get(payment) : nullptr;
    if (!skin || !IconPainter::Has(skin->MainIcon)) return false;
    Engine::RectTransform& body = Element(scene, "Painted", &root, Center, {0, 0}, {size * 1.1f, size * 1.1f});
    Engine::Image& icon = body.Owner().AddComponent<Engine::Image>();
    icon.Sprite = IconPainter::Sprite(skin->MainIcon);
    icon.PreserveAspect = true;
    icon.RaycastTarget = false;
    return true;
}

// Scales the colour channels only; the alpha of `c` is dropped and replaced by the argument.
Engine::Color Scaled(Engine::Color c, float k, float alpha) {
    return {c.r * k, c.g * k, c.b * k, alpha};
}
}  // namespace

Engine::RectTransform& Element(Engine::Scene& scene, std::string name, Engine::RectTransform* parent,
                               Engine::Vec2 anchor, Engine::Vec2 position, Engine::Vec2 size) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(scene, std::move(name), parent);
    rect.SetFixed(anchor, anchor, position, size);
    return rect;
}

Engine::RectTransform& Stretch(Engine::Scene& scene, std::string name, Engine::RectTransform* parent) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(scene, std::move(name), parent);
    rect.SetStretch();
    return rect;
}

Engine::Image& Box(Engine::Scene& scene, std::string name, Engine::RectTransform* parent, Engine::Vec2 anchor,
                   Engine::Vec2 position, Engine::Vec2 size, Engine::UISprite sprite, Engine::Color color) {
    Engine::RectTransform& rect = Element(scene, std::move(name), parent, anchor, position, size);
    Engine::Image& image = rect.Owner().AddComponent<Engine::Image>();
    image.Sprite = sprite;
    image.Tint = color;
    // Off by default so that decoration does not catch pointers meant for something else;
    // NeonPanel and NeonButton turn it back on for the one layer that should.
    image.RaycastTarget = false;
    return image;
}

// Three nested boxes: the halo is 36 larger than `size`, the border has that size and the fill is
// 10 smaller. Per side that is 18 out and 5 in, and the radii follow: 40 gives 58, 40 and 35. Keep
// `radius` at 5 or more, or the fill's turns negative. The halo carries `name` and the position,
// so moving the panel from the returned fill means going two parents up.
Engine::Image& NeonPanel(Engine::Scene& scene, std::string name, Engine::RectTransform* parent, Engine::Vec2 anchor,
                         Engine::Vec2 position, Engine::Vec2 size, Engine::Color accent, float radius) {
    Engine::Image& halo = Box(scene, name, parent, anchor, position, size + Engine::Vec2{36, 36},
                              Engine::UISprite::Rounded(radius + 18), WithAlpha(accent, 0.16f));
    halo.Blend = Engine::BlendMode::Additive;
    Engine::Image& border = Box(scene, "Border", &halo.Rect(), Center, {}, size, Engine::UISprite::Rounded(radius),
                                WithAlpha(accent, 0.9f));
    Engine::Image& fill = Box(scene, "Fill", &border.Rect(), Center, {}, size - Engine::Vec2{10, 10},
                              Engine::UISprite::Rounded(radius - 5), Palette::Panel);
    fill.RaycastTarget = true;  // a panel takes the pointers that land on it
    return fill;
}

Engine::Text& Label(Engine::Scene& scene, std::string name, Engine::RectTransform* parent, Engine::Vec2 anchor,
                    Engine::Vec2 position, Engine::Vec2 size, std::string text, float fontSize, Engine::Color color,
                    bool bold) {
    Engine::RectTransform& rect = Element(scene, std::move(name), parent, anchor, position, size);
    Engine::Text& label = rect.Owner().AddComponent<Engine::Text>();
    label.SetText(std::move(text));
    label.FontSize = fontSize;
    label.Tint = color;
    label.Bold = bold;
    return label;
}

Engine::Text& Term(Engine::Scene& scene, std::string name, Engine::RectTransform* parent, Engine::Vec2 anchor,
                   Engine::Vec2 position, Engine::Vec2 size, std::string term, float fontSize, Engine::Color color,
                   bool bold) {
    // The label starts empty; the term goes to the LocalizedText on the same object, not into the
    // text itself.
    Engine::Text& label = Label(scene, std::move(name), parent, anchor, position, size, "", fontSize, color, bold);
    label.Owner().AddComponent<Engine::LocalizedText>(std::move(term));
    return label;
}

Engine::Button& NeonButton(Engine::Scene& scene, std::string name, Engine::RectTransform* parent, Engine::Vec2 anchor,
                           Engine::Vec2 position, Engine::Vec2 size, std::string term, Engine::Color accent,
                           bool filled, float fontSize) {
    // Half the height makes the ends full half circles. For a size of 400 by 100 the face gets
    // radius 50, and the halo of 440 by 140 gets 70, again half its height.
    const float radius = size.y * 0.5f;
    Engine::Image& halo = Box(scene, std::move(name), parent, anchor, position, size + Engine::Vec2{40, 40},
                              Engine::UISprite::Rounded(radius + 20), WithAlpha(accent, filled ? 0.28f : 0.14f));
    halo.Blend = Engine::BlendMode::Additive;
    // The Button sits on the halo's object, so the halo takes the pointers and the touch area
    // reaches 20 past the face on each side. The face is only the graphic that the button targets.
    halo.RaycastTarget = true;
    Engine::Image& face = Box(scene, "Face", &halo.Rect(), Center, {}, size, Engine::UISprite::Rounded(radius), accent);
    // An unfilled button is the accent face with a panel-coloured box on it, 5 smaller per side,
    // which leaves an accent rim. It is created before the caption so that the caption draws over
    // it.
    if (!filled) {
        Box(scene, "Inner", &face.Rect(), Center, {}, size - Engine::Vec2{10, 10},
            Engine::UISprite::Rounded(radius - 5), Palette::Panel);
    }
    // An empty term creates no caption object at all.
    if (!term.empty()) {
        Term(scene, "Caption", &face.Rect(), Center, {}, size - Engine::Vec2{40, 0}, std::move(term), fontSize,
             filled ? Palette::Night : accent, true);
    }
    Engine::Button& button = halo.Owner().AddComponent<Engine::Button>();
    button.TargetGraphic = Engine::Ref<Engine::Graphic>(&face);
    return button;
}

Engine::GameObject& Badge(Engine::Scene& scene, Engine::RectTransform* parent, Engine::Vec2 position) {
    Engine::Image& dot = Box(scene, "IssueBadge", parent, {1.0f, 1.0f}, position, {56, 56}, Engine::UISprite::Circle(),
                             Palette::Warning);
    Label(scene, "Mark", &dot.Rect(), Center, {0, 2}, {56, 56}, "!", 40, Palette::Text, true);
    // Starts hidden; the caller activates the returned object when there is something to flag.
    dot.Owner().SetActive(false);
    return dot.Owner();
}

Engine::Text& LineLabel(Engine::Scene& scene, std::string name, Engine::RectTransform* parent, Engine::Vec2 position,
                        Engine::Vec2 size, std::string value, float fontSize, Engine::Color color,
                        Engine::TextAnchor alignment, bool bold) {
    Engine::Text& text =
        Label(scene, std::move(name), parent, Center, position, size, std::move(value), fontSize, color, bold);
    text.Alignment = alignment;
    text.Wrap = false;
    return text;
}

Engine::Image& Glow(Engine::Scene& scene, std::string name, Engine::RectTransform* parent, Engine::Vec2 position,
                    Engine::Vec2 size, Engine::Color color) {
    Engine::RectTransform& rect = Element(scene, std::move(name), parent, Center, position, size);
    Engine::Image& image = rect.Owner().AddComponent<Engine::Image>();
    image.RaycastTarget = false;
    image.Blend = Engine::BlendMode::Additive;
    image.Tint = color;
    Engine::RenderSystem* render = Engine::RenderSystem::Of(scene.GetRuntime());
    // Either the render system or its glow texture may be absent. The plain circle used instead
    // gets 30 percent of the alpha so that it stays faint: 0.55 becomes 0.165.
    if (render && render->Textures().glow != 0) {
        image.Sprite = Engine::UISprite::FromTexture(render->Textures().glow, {128, 128});
    } else {
        image.Sprite = Engine::UISprite::Circle();
        image.Tint = color.WithAlpha(color.a * 0.3f);
    }
    return image;
}

// The rim image sits on the root itself, with haze and fill as its children. CaptionButton relies
// on the returned fill being a direct child of the root.
Engine::Image& RimPanel(Engine::Scene& scene, std::string name, Engine::RectTransform* parent, Engine::Vec2 position,
                        Engine::Vec2 size, Engine::Color fill, Engine::Color edge, float radius) {
    Engine::RectTransform& root = Element(scene, name, parent, Center, position, size);
    // Outer haze, then the bright rim, then the fill inset by the rim's width.
    Engine::RectTransform& haze = Engine::RectTransform::Create(scene, name + "Haze", &root);
    // Negative insets push the haze 18 beyond the root on each side. Haze and fill are stretched
    // to the root, so they follow when it is resized, unlike the fixed-size layers of NeonPanel.
    haze.SetStretch(-18, -18, -18, -18);
    Engine::Image& hazeImage = haze.Owner().AddComponent<Engine::Image>();
    hazeImage.Sprite = Engine::UISprite::Rounded(radius + 18);
    hazeImage.Tint = edge.WithAlpha(0.16f);
    hazeImage.Blend = Engine::BlendMode::Additive;
    hazeImage.RaycastTarget = false;
    Engine::Image& rim = root.Owner().AddComponent<Engine::Image>();
    rim.Sprite = Engine::UISprite::Rounded(radius);
    rim.Tint = edge;
    rim.RaycastTarget = false;
    Engine::RectTransform& inner = Engine::RectTransform::Create(scene, name + "Fill", &root);
    inner.SetStretch(5, 5, 5, 5);
    Engine::Image& fillImage = inner.Owner().AddComponent<Engine::Image>();
    fillImage.Sprite = Engine::UISprite::Rounded(radius - 5);
    fillImage.Tint = fill;
    return fillImage;
}

Engine::Button& CaptionButton(Engine::Scene& scene, std::string name, Engine::RectTransform* parent,
                              Engine::Vec2 position, Engine::Vec2 size, std::string caption, Engine::Color color,
                              float fontSize) {
    // The fill is the button's colour at 18 percent brightness, nearly opaque. The radius follows
    // the height: 100 gives 30 for the rim and 25 for the fill.
    Engine::Image& fill =
        RimPanel(scene, name, parent, position, size, Scaled(color, 0.18f, 0.95f), color, size.y * 0.3f);
    // RimPanel hands back the fill, so its parent is the panel's root, the object that carries
    // `name`. The Button goes there, while the fill is the graphic it targets.
    Engine::GameObject& root = fill.Rect().ParentRect()->Owner();
    Engine::Button& button = root.AddComponent<Engine::Button>();
    button.TargetGraphic = Engine::Ref<Engine::Graphic>(fill);
    Engine::Text& label = LineLabel(scene, name + "Caption", &fill.Rect(), {0, 0}, size, std::move(caption), fontSize,
                                    color, Engine::TextAnchor::MiddleCenter, true);
    // Lets pointers pass through the caption to the fill below it.
    label.RaycastTarget = false;
    return button;
}

namespace {
// How a currency's drawn icon differs: the coin is a round disc, the gem a square turned into a diamond.
struct CurrencyDisc {
    const char* Name;
    // Selects the skin whose painted icon is tried first; the drawn disc does not depend on it.
    EPayment Payment;
    // The body's share of the icon size: 0.7 of 100 gives 70.
    float BodyScale;
    // Degrees the body is turned by; 45 stands a square on its corner.
    float Turn;
    bool Round;
    // Inset of the core on each side, a fixed length that does not grow with the icon: 10 in a
    // body of 70 leaves a core of 50. The body must be wider than twice this for any core to
    // remain.
    float Rim;
    // Factor that darkens the icon's colour for the core; the core is opaque whatever the colour's
    // alpha.
    float CoreShade;
};

struct CurrencyIconParts {
    Engine::GameObject& Root;
    /// The drawn disc's core; null when the painted icon stands in for the disc.
    Engine::RectTransform* Core;
};

// The icon's root and glow, then the painted icon when there is one, else a disc of `disc`'s shape with a bright
// rim and a dark core.
CurrencyIconParts CurrencyIcon(Engine::Scene& scene, Engine::RectTransform* parent, Engine::Vec2 position, float size,
                               Engine::Color color, const CurrencyDisc& disc) {
    const std::string name = disc.Name;
    Engine::RectTransform& root = Element(scene, name + "Icon", parent, Center, position, {size, size});
    // Created first so that the icon draws over it. At 2.2 times the size it reaches 0.6 of the
    // size past each edge.
    Glow(scene, name + "Glow", &root, {0, 0}, {size * 2.2f, size * 2.2f}, color.WithAlpha(0.55f));
    // The glow is kept in both cases; the null core tells the caller that no disc was drawn.
    if (PaintedCurrencyIcon(scene, root, disc.Payment, size)) return {root.Owner(), nullptr};
    const float bodySize = size * disc.BodyScale;
    Engine::RectTransform& body = Element(scene, name + "Body", &root, Center, {0, 0}, {bodySize, bodySize});
    // The core is a child of the body and turns with it, while the root and its glow stay upright.
    if (disc.Turn != 0.0f) body.GetTransform().SetLocalEulerAngles({0, 0, disc.Turn});
    Engine::Image& rim = body.Owner().AddComponent<Engine::Image>();
    // A square needs no sprite, as an image without one keeps its default shape.
    if (disc.Round) rim.Sprite = Engine::UISprite::Circle();
    rim.Tint = color;
    rim.RaycastTarget = false;
    Engine::RectTransform& core = Engine::RectTransform::Create(scene, name + "Core", &body);
    core.SetStretch(disc.Rim, disc.Rim, disc.Rim, disc.Rim);
    Engine::Image& fill = core.Owner().AddComponent<Engine::Image>();
    if (disc.Round) fill.Sprite = Engine::UISprite::Circle();
    fill.Tint = Scaled(color, disc.CoreShade, 1.0f);
    fill.RaycastTarget = false;
    return {root.Owner(), &core};
}
}  // namespace

Engine::GameObject& GemIcon(Engine::Scene& scene, Engine::RectTransform* parent, Engine::Vec2 position, float size,
                            Engine::Color color) {
    // For a size of 100 the body is a square of 70 whose diagonal is about 99, so once turned its
    // corners just reach the icon's edges.
    return CurrencyIcon(scene, parent, position, size, color, {"Gem", EPayment::Gem, 0.7f, 45.0f, false, 10, 0.35f})
        .Root;
}

Engine::GameObject& GoldIcon(Engine::Scene& scene, Engine::RectTransform* parent, Engine::Vec2 position, float size,
                             Engine::Color color) {
    const CurrencyIconParts icon =
        CurrencyIcon(scene, parent, position, size, color, {"Gold", EPayment::Gold, 0.8f, 0.0f, true, 12, 0.4f});
    // The letter belongs to the drawn coin only; a painted icon has no core to hold it. Its font
    // follows the size: 100 gives 42.
    if (icon.Core) {
        LineLabel(scene, "GoldMark", icon.Core, {0, 0}, {size, size}, "G", size * 0.42f, color,
                  Engine::TextAnchor::MiddleCenter, true);
    }
    return icon.Root;
}

}  // namespace Quorvel::ViewBuilderKit
