/*
 * Builds the punch texts, particle bursts, screen fader and background grid in code, taking the
 * look of each from its own section of one JSON file. Look loads the file, Section picks an object
 * out of it, and the small readers below turn single entries into colours, numbers and ranges.
 * Each entry has its own default at the place that reads it, so a section may set just part of a
 * look. The template builders dress a root object they are given, while the fader and grid
 * functions create their own.
 */
#include "fx/UITweenTemplates.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "content/ContentDirectory.h"
#include "content/JsonContent.h"
#include "fx/BackgroundGridOverlayController.h"
#include "fx/ClearParticle.h"
#include "fx/ClearTextEffect.h"
#include "fx/ComboParticle.h"
#include "fx/ComboTextEffect.h"
#include "fx/FullScreenFader.h"
#include "fx/GridOverlayer.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace Quorvel {

namespace {

constexpr const char* Category = "UI";

/// The look file, read once; an empty object when it cannot be read.
const nlohmann::json& Look() {
    // The static is filled on first use and kept, so changes to the file show only after the
    // program restarts. A document whose root is not an object counts as unreadable.
    static const nlohmann::json look = [] {
        const std::string path = ContentDirectory::PathOf("templates/uitween.json");
        auto doc = JsonContent::ReadFile(path, Category);
        return doc && doc->is_object() ? *doc : nlohmann::json::object();
    }();
    return look;
}

const nlohmann::json& Section(const char* name) {
    // Static because a reference to it is returned and must outlive the call. With this empty
    // object, lookups find no key and the readers return their fallbacks.
    static const nlohmann::json empty = nlohmann::json::object();
    const nlohmann::json& look = Look();
    // The contains check has to come first: indexing a const JSON object with a missing key is
    // undefined behaviour.
    return look.contains(name) && look[name].is_object() ? look[name] : empty;
}

// A missing key is silent, since leaving a colour out is allowed. A value that is present but no
// readable colour is logged, and the fallback is used.
Engine::Color ColorOf(const nlohmann::json& section, const char* key, Engine::Color fallback) {
    if (!section.contains(key)) return fallback;
    if (section[key].is_string()) {
        if (auto c = Engine::RichText::ParseColor(section[key].get<std::string>())) return *c;
    }
    Engine::Log::Error(Category, "templates/uitween.json: \"{}\" is not a colour", key);
    return fallback;
}

float NumberOf(const nlohmann::json& section, const char* key, float fallback) {
    return JsonContent::ReadFloat(section, key, fallback, -1e6f, 1e6f, "templates/uitween.json", Category);
}

// Takes the pair as written, so [3, 7] gives Min 3 and Max 7. As with colours, only a present but
// malformed value is logged.
Engine::ParticleRange RangeOf(const nlohmann::json& section, const char* key, Engine::ParticleRange fallback) {
    if (!section.contains(key)) return fallback;
    const auto& v = section[key];
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
        return {v[0].get<float>(), v[1].get<float>()};
    }
    Engine::Log::Error(Category, "templates/uitween.json: \"{}\" must be [min, max]", key);
    return fallback;
}

// Borrows RangeOf to read a width and a height: [900, 200] arrives as Min 900 and Max 200, so here
// Min need not be the smaller one. A malformed size is therefore logged with the [min, max]
// wording.
Engine::Vec2 SizeOf(const nlohmann::json& section, Engine::Vec2 fallback) {
    const auto range = RangeOf(section, "size", {fallback.x, fallback.y});
    return {range.Min, range.Max};
}

// The root must already have its RectTransform, because the label is parented to it. A missing or
// non-string "text" gives an empty label.
Engine::Text& AddLabel(Engine::GameObject& root, const char* name, const nlohmann::json& look, Engine::Color color,
                       Engine::Vec2 size) {
    auto& rect = Engine::RectTransform::Create(root.GetScene(), name, root.GetComponent<Engine::RectTransform>());
    rect.SizeDelta = size;
    auto& text = rect.Owner().AddComponent<Engine::Text>();
    text.SetText(look.contains("text") && look["text"].is_string() ? look["text"].get<std::string>() : "");
    text.FontSize = NumberOf(look, "fontSize", 120.0f);
    text.Bold = true;
    text.Wrap = false;
    text.Tint = color;
    return text;
}

// Both labels read the same section and so share text, font size and rectangle; they differ in
// colour and blend mode. `color` stands in for whichever of the two colours the section leaves
// out.
template <class T>
void BuildPunchText(Engine::GameObject& root, const char* section, Engine::Color color) {
    const nlohmann::json& look = Section(section);
    auto& rect = root.AddComponent<Engine::RectTransform>();
    rect.SizeDelta = SizeOf(look, {900.0f, 200.0f});
    // The ghost draws first so the base stays readable over it.
    Engine::Text& ghost = AddLabel(root, "Ghost", look, ColorOf(look, "ghostColor", color), rect.SizeDelta);
    Engine::Text& base = AddLabel(root, "Base", look, ColorOf(look, "color", color), rect.SizeDelta);
    ghost.Blend = Engine::BlendMode::Additive;  // the ghost reads as a glow around the text
    auto& effect = root.AddComponent<T>();
    effect.Base = Engine::Ref<Engine::Graphic>(&base);
    effect.Ghost = Engine::Ref<Engine::Graphic>(&ghost);
}

// With an emission rate of 0, the particles come from the single burst at time 0. Its count is cut
// to a whole number, so 40.9 gives 40. Nothing plays until the owner calls Play, as both
// PlayOnAwake and Looping are off.
Engine::ParticleEffect& AddBurst(Engine::GameObject& go, const nlohmann::json& look, Engine::Color color) {
    auto& p = go.AddComponent<Engine::ParticleEffect>();
    p.PlayOnAwake = false;
    p.Looping = false;
    p.Duration = 0.2f;
    p.EmissionRate = 0.0f;
    p.Bursts = {{0.0f, static_cast<int>(NumberOf(look, "count", 40.0f))}};
    p.StartSpeed = RangeOf(look, "speed", {3.0f, 7.0f});
    p.StartSize = RangeOf(look, "size", {0.1f, 0.3f});
    p.StartLifetime = RangeOf(look, "lifetime", {0.4f, 0.8f});
    p.StartColor = ColorOf(look, "color", color);
    p.Drag = 2.0f;
    // Matches the punch texts, which also run on unscaled time, so text and burst stay together
    // while the game is slowed.
    p.UnscaledTime = true;
    p.Texture = Engine::ParticleTexture::Glow;
    return p;
}

template <class T>
void BuildPunchParticle(Engine::GameObject& root, const char* section, Engine::Color color) {
    // Added before the component that plays it: a PunchParticle whose Particle is unset looks for
    // an effect on its own object when it awakes.
    auto& burst = AddBurst(root, Section(section), color);
    root.AddComponent<T>().Particle = Engine::Ref<Engine::ParticleEffect>(&burst);
}

}  // namespace

// The two clear effects share one default colour and the two combo effects another, so a text and
// its burst match when the file sets neither.
void RegisterUITweenTemplates(Engine::TemplateRegistry& registry) {
    registry.Register(std::string(UITweenTemplateNames::ClearText), [](Engine::GameObject& root) {
        BuildPunchText<ClearTextEffect>(root, "clearText", {0.3f, 0.95f, 1.0f, 1.0f});
    });
    registry.Register(std::string(UITweenTemplateNames::ComboText), [](Engine::GameObject& root) {
        BuildPunchText<ComboTextEffect>(root, "comboText", {1.0f, 0.3f, 0.85f, 1.0f});
    });
    registry.Register(std::string(UITweenTemplateNames::ClearParticle), [](Engine::GameObject& root) {
        BuildPunchParticle<ClearParticle>(root, "clearParticle", {0.3f, 0.95f, 1.0f, 1.0f});
    });
    registry.Register(std::string(UITweenTemplateNames::ComboParticle), [](Engine::GameObject& root) {
        BuildPunchParticle<ComboParticle>(root, "comboParticle", {1.0f, 0.3f, 0.85f, 1.0f});
    });
}

Engine::GameObject& BuildFullScreenFader(Engine::Scene& scene, Engine::RectTransform* parent) {
    Engine::Scene::ConstructionScope scope(scene);
    auto& rect = Engine::RectTransform::Create(scene, "FullScreenFader", parent);
    rect.SetStretch();
    Engine::GameObject& go = rect.Owner();
    auto& image = go.AddComponent<Engine::Image>();
    image.Tint = ColorOf(Section("fader"), "color", {0.02f, 0.02f, 0.05f, 1.0f});
    auto& group = go.AddComponent<Engine::CanvasGroup>();
    // The image's default tint is opaque, so it is the group's alpha of 0 that keeps the new fader
    // from covering the screen.
    group.Alpha = 0.0f;
    go.AddComponent<FullScreenFader>().Group = Engine::Ref<Engine::CanvasGroup>(&group);
    return go;
}

Engine::GameObject& BuildBackgroundGrid(Engine::Scene& scene, Engine::Transform* parent) {
    const nlohmann::json& look = Section("grid");
    Engine::Scene::ConstructionScope scope(scene);
    Engine::GameObject& root = scene.CreateObject("BackgroundGrid", parent);
    auto& controller = root.AddComponent<BackgroundGridOverlayController>();
    const int horizontal = static_cast<int>(NumberOf(look, "horizontalLines", 5.0f));
    const int vertical = static_cast<int>(NumberOf(look, "verticalLines", 5.0f));
    const float length = NumberOf(look, "length", 3.2f);
    const float thickness = NumberOf(look, "thickness", 0.06f);
    const Engine::Color color = ColorOf(look, "color", {0.24f, 0.65f, 1.0f, 1.0f});
    // One loop builds both kinds of line: with the default 5 and 5, indexes 0 to 4 are horizontal
    // and 5 to 9 vertical. The controller's Overlays list keeps this order.
    for (int i = 0; i < horizontal + vertical; ++i) {
        const bool isHorizontal = i < horizontal;
        Engine::GameObject& line = scene.CreateObject(isHorizontal ? "HLine" : "VLine", &root.GetTransform());
        auto& sprite = line.AddComponent<Engine::SpriteRenderer>();
        sprite.Shape = Engine::Sprite::Capsule(length, thickness);
        sprite.Tint = color;
        sprite.Glow = true;
        sprite.GlowSize = 0.25f;
        sprite.GlowColor = ColorOf(look, "glowColor", color);
        sprite.Blend = Engine::BlendMode::Additive;
        sprite.SortingOrder = static_cast<int>(NumberOf(look, "sortingOrder", -90.0f));
        // Vertical lines use the same capsule, length along x, turned by a quarter.
        if (!isHorizontal) line.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        controller.Overlays.emplace_back(&line.AddComponent<GridOverlayer>());
        line.SetActive(false);
    }
    // Must come after the loop, when Overlays holds all the lines.
    controller.Initialize();
    return root;
}

}  // namespace Quorvel
