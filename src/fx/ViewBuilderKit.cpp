#include "fx/ViewBuilderKit.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LocalizedText.h"

namespace Quorvel::ViewBuilderKit {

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
    image.RaycastTarget = false;
    return image;
}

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
    Engine::Text& label = Label(scene, std::move(name), parent, anchor, position, size, "", fontSize, color, bold);
    label.Owner().AddComponent<Engine::LocalizedText>(std::move(term));
    return label;
}

Engine::Button& NeonButton(Engine::Scene& scene, std::string name, Engine::RectTransform* parent, Engine::Vec2 anchor,
                           Engine::Vec2 position, Engine::Vec2 size, std::string term, Engine::Color accent,
                           bool filled, float fontSize) {
    const float radius = size.y * 0.5f;
    Engine::Image& halo = Box(scene, std::move(name), parent, anchor, position, size + Engine::Vec2{40, 40},
                              Engine::UISprite::Rounded(radius + 20), WithAlpha(accent, filled ? 0.28f : 0.14f));
    halo.Blend = Engine::BlendMode::Additive;
    halo.RaycastTarget = true;
    Engine::Image& face = Box(scene, "Face", &halo.Rect(), Center, {}, size, Engine::UISprite::Rounded(radius), accent);
    if (!filled) {
        Box(scene, "Inner", &face.Rect(), Center, {}, size - Engine::Vec2{10, 10},
            Engine::UISprite::Rounded(radius - 5), Palette::Panel);
    }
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
    dot.Owner().SetActive(false);
    return dot.Owner();
}

}  // namespace Quorvel::ViewBuilderKit
