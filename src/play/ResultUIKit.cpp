/*
 * Builds the panels, buttons, labels and currency icons of the result screens from rects, images
 * and texts. Place positions the pieces; Glow, Label and Panel add components to them, and Button
 * and the two icons are composed from those. Apart from a panel's fill, the images made here turn
 * RaycastTarget off, so decoration does not catch the pointer. Nothing is cached: each call
 * creates new objects in the scene.
 */
#include "play/ResultUIKit.h"

#include "content/CurrencySkinLibrary.h"
#include "content/Library.h"
#include "fx/IconPainter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvel::ResultUIKit {

namespace {
// The painted currency icon of `payment` over `root`, when the currency looks are installed.
bool PaintedCurrencyIcon(Engine::Scene& scene, Engine::RectTransform& root, EPayment payment, float size) {
    // Has is asked first, so the skin is looked up only in an installed library. A false result
    // tells the icon builders to draw their own shape instead.
    const CurrencySkinData* skin = Library::Has<CurrencySkinLibrary>() ? Library::CurrencySkin().Get(payment) : nullptr;
    if (!skin || !IconPainter::Has(skin->MainIcon)) return false;
    // Slightly larger than the nominal icon: a size of 100 gives a 110 square, inside which
    // PreserveAspect keeps the picture's proportions.
    Engine::RectTransform& body = Place(scene, "Painted", &root, {0, 0}, {size * 1.1f, size * 1.1f});
    Engine::Image& icon = body.Owner().AddComponent<Engine::Image>();
    icon.Sprite = IconPainter::Sprite(skin->MainIcon);
    icon.PreserveAspect = true;
    icon.RaycastTarget = false;
    return true;
}

Engine::Color Scaled(Engine::Color c, float k, float alpha) {
    // Only the colour channels are multiplied; `alpha` replaces the alpha of `c`. For example (1,
    // 0.5, 0) with k = 0.4 gives (0.4, 0.2, 0).
    return {c.r * k, c.g * k, c.b * k, alpha};
}
}  // namespace

Engine::RectTransform& Place(Engine::Scene& scene, const std::string& name, Engine::RectTransform* parent,
                             Engine::Vec2 position, Engine::Vec2 size) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(scene, name, parent);
    // Centre anchoring keeps the element's size independent of its parent's, unlike Stretch.
    rect.SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return rect;
}

Engine::RectTransform& Stretch(Engine::Scene& scene, const std::string& name, Engine::RectTransform* parent) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(scene, name, parent);
    rect.SetStretch();
    return rect;
}

Engine::Text& Label(Engine::Scene& scene, const std::string& name, Engine::RectTransform* parent, Engine::Vec2 position,
                    Engine::Vec2 size, const std::string& value, float fontSize, Engine::Color color,
                    Engine::TextAnchor alignment, bool bold) {
    Engine::RectTransform& rect = Place(scene, name, parent, position, size);
    Engine::Text& text = rect.Owner().AddComponent<Engine::Text>();
    text.SetText(value);
    text.FontSize = fontSize;
    text.Tint = color;
    text.Alignment = alignment;
    text.Bold = bold;
    // Without wrapping, a long value stays on one line instead of breaking inside the rect.
    text.Wrap = false;
    return text;
}

Engine::Image& Glow(Engine::Scene& scene, const std::string& name, Engine::RectTransform* parent, Engine::Vec2 position,
                    Engine::Vec2 size, Engine::Color color) {
    Engine::RectTransform& rect = Place(scene, name, parent, position, size);
    Engine::Image& image = rect.Owner().AddComponent<Engine::Image>();
    image.RaycastTarget = false;
    image.Blend = Engine::BlendMode::Additive;
    image.Tint = color;
    Engine::RenderSystem* render = Engine::RenderSystem::Of(scene.GetRuntime());
    // A handle of 0 means there is no glow texture.
    if (render && render->Textures().glow != 0) {
        image.Sprite = Engine::UISprite::FromTexture(render->Textures().glow, {128, 128});
    } else {
        image.Sprite = Engine::UISprite::Circle();
        // The plain circle has no soft falloff, so it is drawn much fainter: an alpha of 0.55
        // becomes 0.165.
        image.Tint = color.WithAlpha(color.a * 0.3f);
    }
    return image;
}

Engine::Image& Panel(Engine::Scene& scene, const std::string& name, Engine::RectTransform* parent,
                     Engine::Vec2 position, Engine::Vec2 size, Engine::Color fill, Engine::Color edge, float radius) {
    Engine::RectTransform& root = Place(scene, name, parent, position, size);
    // Outer haze, then the bright rim, then the fill inset by the rim's width.
    Engine::RectTransform& haze = Engine::RectTransform::Create(scene, name + "Haze", &root);
    // Negative insets push the haze 18 units past the panel on each side. The corner radius grows
    // by the same 18, so the default 36 becomes 54 and the curves stay parallel.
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
    // The inset leaves a strip of 5 units of the rim visible, and the radius shrinks with it, from
    // 36 to 31. Callers should pass a radius of at least 5, or the fill's radius turns negative.
    inner.SetStretch(5, 5, 5, 5);
    Engine::Image& fillImage = inner.Owner().AddComponent<Engine::Image>();
    fillImage.Sprite = Engine::UISprite::Rounded(radius - 5);
    fillImage.Tint = fill;
    // The fill is returned, not the root that carries the name and the rim; a caller that needs
    // the whole panel goes up through ParentRect, as Button does.
    return fillImage;
}

Engine::Button& Button(Engine::Scene& scene, const std::string& name, Engine::RectTransform* parent,
                       Engine::Vec2 position, Engine::Vec2 size, const std::string& caption, Engine::Color color,
                       float fontSize) {
    // The corner radius follows the height, so a button 200 high gets a radius of 60. The fill is
    // the same colour at 18 percent brightness, which lets the caption stand out in the full
    // colour.
    Engine::Image& fill = Panel(scene, name, parent, position, size, Scaled(color, 0.18f, 0.95f), color, size.y * 0.3f);
    // The component goes on the panel's root, so hiding or moving the button's object takes haze,
    // rim, fill and caption along.
    Engine::GameObject& root = fill.Rect().ParentRect()->Owner();
    Engine::Button& button = root.AddComponent<Engine::Button>();
    button.TargetGraphic = Engine::Ref<Engine::Graphic>(fill);
    Engine::Text& label = Label(scene, name + "Caption", &fill.Rect(), {0, 0}, size, caption, fontSize, color,
                                Engine::TextAnchor::MiddleCenter, true);
    // The caption covers the whole fill, so it must let the pointer through to it.
    label.RaycastTarget = false;
    return button;
}

Engine::GameObject& GemIcon(Engine::Scene& scene, Engine::RectTransform* parent, Engine::Vec2 position, float size,
                            Engine::Color color) {
    Engine::RectTransform& root = Place(scene, "GemIcon", parent, position, {size, size});
    // Created before either form of the icon, so the glow lies behind both.
    Glow(scene, "GemGlow", &root, {0, 0}, {size * 2.2f, size * 2.2f}, color.WithAlpha(0.55f));
    if (PaintedCurrencyIcon(scene, root, EPayment::Gem, size)) return root.Owner();
    // The 0.7 leaves room for the turn: at a size of 100 the square is 70 wide and its diagonal
    // about 99, so the diamond still fits.
    Engine::RectTransform& body = Place(scene, "GemBody", &root, {0, 0}, {size * 0.7f, size * 0.7f});
    // The core is a child of the body and turns with it, so it needs no rotation of its own.
    body.GetTransform().SetLocalEulerAngles({0, 0, 45});
    Engine::Image& rim = body.Owner().AddComponent<Engine::Image>();
    rim.Tint = color;
    rim.RaycastTarget = false;
    Engine::RectTransform& core = Engine::RectTransform::Create(scene, "GemCore", &body);
    // The inset is fixed and does not scale with the icon. A size of 100 leaves a core of 50,
    // while a size below about 29 leaves none.
    core.SetStretch(10, 10, 10, 10);
    Engine::Image& fill = core.Owner().AddComponent<Engine::Image>();
    fill.Tint = Scaled(color, 0.35f, 1.0f);
    fill.RaycastTarget = false;
    return root.Owner();
}

Engine::GameObject& GoldIcon(Engine::Scene& scene, Engine::RectTransform* parent, Engine::Vec2 position, float size,
                             Engine::Color color) {
    Engine::RectTransform& root = Place(scene, "GoldIcon", parent, position, {size, size});
    Glow(scene, "GoldGlow", &root, {0, 0}, {size * 2.2f, size * 2.2f}, color.WithAlpha(0.55f));
    if (PaintedCurrencyIcon(scene, root, EPayment::Gold, size)) return root.Owner();
    // A disc has no corners to turn, so it can fill more of the icon than the gem does: 80 at a
    // size of 100.
    Engine::RectTransform& body = Place(scene, "GoldBody", &root, {0, 0}, {size * 0.8f, size * 0.8f});
    Engine::Image& rim = body.Owner().AddComponent<Engine::Image>();
    rim.Sprite = Engine::UISprite::Circle();
    rim.Tint = color;
    rim.RaycastTarget = false;
    Engine::RectTransform& core = Engine::RectTransform::Create(scene, "GoldCore", &body);
    // Also a fixed inset: the disc of 80 keeps a core of 56, and a size of 30 or less leaves no
    // core.
    core.SetStretch(12, 12, 12, 12);
    Engine::Image& fill = core.Owner().AddComponent<Engine::Image>();
    fill.Sprite = Engine::UISprite::Circle();
    fill.Tint = Scaled(color, 0.4f, 1.0f);
    fill.RaycastTarget = false;
    // The letter belongs to the drawn coin only, as a painted icon has already returned above. Its
    // box is larger than the core, but the text stays centred.
    Label(scene, "GoldMark", &core, {0, 0}, {size, size}, "G", size * 0.42f, color, Engine::TextAnchor::MiddleCenter,
          true);
    return root.Owner();
}

}  // namespace Quorvel::ResultUIKit
