#pragma once
// A burst of glowing sparks on the interface: the firework that goes off when
// a currency purchase is shown. Sparks fly out from the centre, slow, fall a
// little and fade; the burst destroys itself after Lifetime seconds.
// RegisterShopTemplates makes the two bursts the purchase popup spawns.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class Image;
class TemplateRegistry;
}  // namespace Quorvel::Engine

namespace Quorvel {

class UIFirework : public Engine::Component {
public:
    Engine::Color SparkColor = Engine::Color::White();
    int SparkCount = 36;
    /// Canvas units per second at the start.
    float Speed = 900.0f;
    float Lifetime = 4.0f;

    void Start() override;
    void Update() override;

private:
    struct Spark {
        Engine::Ref<Engine::Image> image;
        Engine::Vec2 velocity;
    };
    std::vector<Spark> sparks;
    float age = 0.0f;
};

namespace ShopTemplateNames {
inline constexpr const char* FireworkYellow = "FireworkYellow";
inline constexpr const char* FireworkGreen = "FireworkGreen";
}  // namespace ShopTemplateNames

/// The shop's object templates: the two purchase fireworks.
void RegisterShopTemplates(Engine::TemplateRegistry& registry);

}  // namespace Quorvel
