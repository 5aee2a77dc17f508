/*
 * Moves a fixed set of spark images by hand. Start creates them as children and stores a launch
 * velocity with each; Update then steps those velocities in unscaled time until age reaches
 * Lifetime. RegisterShopTemplates supplies builders that attach the component and set its colour,
 * which must happen before Start copies SparkColor into the tints.
 */
#include "shop/UIFirework.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

namespace {
constexpr float Drag = 1.6f;       // share of the speed lost per second
constexpr float Gravity = 420.0f;  // canvas units per second squared, downwards
constexpr float Pi = 3.14159265f;
}  // namespace

void UIFirework::Start() {
    Engine::Scene& scene = Owner().GetScene();
    auto* root = GetComponent<Engine::RectTransform>();
    for (int i = 0; i < SparkCount; ++i) {
        Engine::RectTransform& rect = Engine::RectTransform::Create(scene, "Spark", root);
        const float size = Engine::Random::StaticRange(14.0f, 30.0f);
        rect.SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size, size});
        auto& image = rect.Owner().AddComponent<Engine::Image>();
        image.Sprite = Engine::UISprite::Circle();
        image.Tint = SparkColor;
        image.Blend = Engine::BlendMode::Additive;
        image.RaycastTarget = false;
        // Each spark has its own slot of the circle plus a random shift of up to 0.6 of a slot.
        // With 36 sparks a slot is 10 degrees, so neighbours lie 4 to 16 degrees apart.
        const float angle = 2.0f * Pi * (static_cast<float>(i) + Engine::Random::StaticRange(0.0f, 0.6f)) /
                            static_cast<float>(SparkCount);
        const float speed = Speed * Engine::Random::StaticRange(0.45f, 1.0f);
        sparks.push_back({Engine::Ref<Engine::Image>(&image), {std::cos(angle) * speed, std::sin(angle) * speed}});
    }
}

void UIFirework::Update() {
    const float dt = Engine::Time::UnscaledDeltaTime();
    age += dt;
    if (age >= Lifetime) {
        Owner().Destroy();
        return;
    }
    // Alpha reaches zero at half the lifetime: with 4 seconds, fade is 0.5 at age 1 and 0 from age
    // 2 on.
    const float fade = 1.0f - std::min(age / (Lifetime * 0.5f), 1.0f);
    for (Spark& spark : sparks) {
        Engine::Image* image = spark.image.Get();
        if (!image) continue;
        // The clamp keeps a frame longer than 1 / 1.6 = 0.625 seconds from making the drag factor
        // negative and sending sparks backwards.
        spark.velocity = spark.velocity * std::max(0.0f, 1.0f - Drag * dt) + Engine::Vec2{0.0f, -Gravity * dt};
        Engine::Vec2& at = image->Rect().AnchoredPosition;
        at = at + spark.velocity * dt;
        image->Tint.a = SparkColor.a * fade;
    }
}

void RegisterShopTemplates(Engine::TemplateRegistry& registry) {
    const auto burst = [](Engine::Color color) {
        // The colour is captured by value because the builder outlives the call to burst.
        return [color](Engine::GameObject& root) {
            Engine::RectTransform& rect = root.AddComponent<Engine::RectTransform>();
            rect.SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
            root.AddComponent<UIFirework>().SparkColor = color;
        };
    };
    registry.Register(ShopTemplateNames::FireworkYellow, burst({1.0f, 0.85f, 0.3f, 1.0f}));
    registry.Register(ShopTemplateNames::FireworkGreen, burst({0.45f, 1.0f, 0.6f, 1.0f}));
}

}  // namespace Quorvel
