/*
 * Builds the lobby's ball and its cage from one JSON document, filling gaps with built-in values.
 * The ball is registered as a template whose builder runs later, while the cage is built at once
 * under a given parent. Both take the document from Content(), which shares one parsed copy for as
 * long as somebody holds it. The ball's builder keeps such a hold, so spawning a ball does not
 * read the file again.
 */
#include "ui/LobbyTemplates.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "ball/BallMover.h"
#include "content/ContentDirectory.h"
#include "content/JsonContent.h"
#include "platform/core/Log.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RichText.h"
#include "types/ELayer.h"
#include "ui/LobbyCage.h"

namespace Quorvel {
namespace {

constexpr std::string_view Category = "Lobby";

// The member order matters: doc's initializer reads source, so source has to be declared first. A
// failed read leaves an empty object, and the lookups below then give their fallbacks.
struct LobbyContent {
    std::string source = ContentDirectory::PathOf("templates/lobby.json");
    nlohmann::json doc = JsonContent::ReadFile(source, Category).value_or(nlohmann::json::object());

    // Returns a reference into doc or to the static empty object, so the result must not be used
    // after this LobbyContent is gone. A missing member is accepted silently; one of the wrong
    // type is logged.
    const nlohmann::json& Member(const char* name) const {
        static const nlohmann::json empty = nlohmann::json::object();
        auto it = doc.find(name);
        if (it == doc.end()) return empty;
        if (!it->is_object()) {
            Engine::Log::Error(Category, "{}: {} must be an object", source, name);
            return empty;
        }
        return *it;
    }
    float Float(const nlohmann::json& o, const char* field, float fallback, float min, float max) const {
        return JsonContent::ReadFloat(o, field, fallback, min, max, source, Category);
    }
    Engine::Color Color(const nlohmann::json& o, const char* field, Engine::Color fallback) const {
        auto it = o.find(field);
        if (it == o.end()) return fallback;
        if (it->is_string()) {
            if (auto c = Engine::RichText::ParseColor(it->get<std::string>())) return *c;
        }
        Engine::Log::Error(Category, "{}: {} must be a colour such as \"#66e0ff\"", source, field);
        return fallback;
    }
    // Takes the pair whole or not at all: [3, "x"] or a list of three numbers yields the complete
    // fallback, never a mix of file and default values.
    Engine::Vec2 Vec(const nlohmann::json& o, const char* field, Engine::Vec2 fallback) const {
        auto it = o.find(field);
        if (it == o.end()) return fallback;
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
            return {(*it)[0].get<float>(), (*it)[1].get<float>()};
        }
        Engine::Log::Error(Category, "{}: {} must be a pair of numbers [x, y]", source, field);
        return fallback;
    }
};

// The cache is weak, so the document is freed with its last holder and a later call reads the file
// again.
std::shared_ptr<const LobbyContent> Content() {
    static std::weak_ptr<const LobbyContent> cached;
    auto content = cached.lock();
    if (!content) {
        content = std::make_shared<const LobbyContent>();
        cached = content;
    }
    return content;
}

// A neon hue per skin, so a newly equipped skin visibly replaces the ball.
Engine::Color SkinColor(EBallName skin) {
    static constexpr Engine::Color palette[] = {
        {0.40f, 0.95f, 1.00f, 1}, {1.00f, 0.45f, 0.80f, 1}, {0.55f, 1.00f, 0.45f, 1}, {1.00f, 0.78f, 0.25f, 1},
        {0.70f, 0.55f, 1.00f, 1}, {1.00f, 0.95f, 0.45f, 1}, {1.00f, 0.35f, 0.45f, 1}, {0.45f, 0.75f, 1.00f, 1},
    };
    // The modulo keeps the index inside the eight entries: a skin with value 9 takes entry 1, so
    // skins eight apart share a hue.
    const auto index = static_cast<std::size_t>(skin) % std::size(palette);
    return palette[index];
}

void BuildBall(Engine::GameObject& root, const LobbyContent& c) {
    const nlohmann::json& o = c.Member("Ball");
    const float radius = c.Float(o, "Radius", 0.55f, 0.1f, 3.0f);
    root.SetName("LobbyBall");
    root.SetLayer(LayerIndex(ELayer::Ball));
    auto& body = root.AddComponent<Engine::Body2D>();
    body.SetMass(c.Float(o, "Mass", 1.0f, 0.01f, 100.0f));
    body.SetGravityScale(BallMover::FreeGravityScale);
    // A bullet body gets continuous collision tests in Box2D terms, which keeps a hard flick from
    // passing through walls that are 0.6 units thick by default.
    body.SetBullet(true);
    body.SetInterpolate(true);
    auto& collider = root.AddComponent<Engine::CircleCollider>(radius);
    collider.SetMaterial({c.Float(o, "Friction", 0.1f, 0.0f, 10.0f), c.Float(o, "Bounciness", 0.75f, 0.0f, 2.0f)});
    auto& mover = root.AddComponent<BallMover>();
    mover.rb = Engine::Ref<Engine::Body2D>(&body);
    auto& sprite = root.AddComponent<Engine::SpriteRenderer>();
    sprite.Shape = Engine::Sprite::Circle(radius);
    sprite.Tint = Engine::Color::White();
    sprite.Glow = true;
    sprite.GlowSize = c.Float(o, "GlowSize", 0.9f, 0.0f, 5.0f);
    sprite.GlowIntensity = 1.2f;
    // Only a starting hue; ApplyBallSkin overwrites it when a skin is applied.
    sprite.GlowColor = SkinColor(EBallName::Basic);
    sprite.SortingOrder = 40;
}

// Places a wall relative to the cage's centre; at is the middle of the wall and size its full
// width and height.
void AddWall(Engine::Scene& scene, Engine::Transform& cage, const char* name, Engine::Vec2 at, Engine::Vec2 size) {
    Engine::GameObject& wall = scene.CreateObject(name, &cage);
    wall.SetLayer(LayerIndex(ELayer::Solid));
    wall.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    wall.AddComponent<Engine::BoxCollider>(size).SetMaterial({0.1f, 0.6f});
}

}  // namespace

// Recolours the glow alone; the body keeps its white tint, and an object without a sprite renderer
// is left as it is.
void LobbyTemplates::ApplyBallSkin(Engine::GameObject& ball, EBallName skin) {
    if (auto* sprite = ball.GetComponent<Engine::SpriteRenderer>()) sprite->GlowColor = SkinColor(skin);
}

void RegisterLobbyTemplates(Engine::TemplateRegistry& registry) {
    auto content = Content();
    // The lambda holds the shared pointer by value, because the registry may call it long after
    // this function has returned.
    registry.Register(LobbyTemplates::Ball, [content](Engine::GameObject& root) { BuildBall(root, *content); });
}

Engine::GameObject& BuildLobbyCage(Engine::Scene& scene, Engine::Transform* parent) {
    auto content = Content();
    const LobbyContent& c = *content;
    const nlohmann::json& o = c.Member("Cage");
    const Engine::Vec2 center = c.Vec(o, "Center", {120.0f, -3.4f});
    const Engine::Vec2 size = c.Vec(o, "Size", {10.4f, 6.8f});
    const float wall = c.Float(o, "WallThickness", 0.6f, 0.05f, 5.0f);
    const Engine::Color color = c.Color(o, "Color", {0.25f, 0.9f, 1.0f, 1.0f});

    Engine::GameObject& root = scene.CreateObject("LobbyCageRoot", parent);
    auto& keeper = root.AddComponent<LobbyCage>();
    // Walls, frame and camera all hang under this child, so switching it off takes them away
    // together while the root stays active.
    Engine::GameObject& cage = scene.CreateObject("Cage", &root.GetTransform());
    cage.GetTransform().SetLocalPosition({center.x, center.y, 0.0f});
    keeper.Cage = Engine::Ref<Engine::GameObject>(&cage);
    // The walls lie outside the given size, so their inner faces meet its edges. With 10.4 x 6.8
    // and a thickness of 0.6, hh is 3.4 and the floor's middle is at -3.7, its upper face at -3.4.
    // Floor and ceiling are 11.6 wide to cover the corners, which leaves no gap beside the side
    // walls.
    const float hw = size.x * 0.5f, hh = size.y * 0.5f;
    AddWall(scene, cage.GetTransform(), "Floor", {0.0f, -hh - wall * 0.5f}, {size.x + wall * 2, wall});
    AddWall(scene, cage.GetTransform(), "Ceiling", {0.0f, hh + wall * 0.5f}, {size.x + wall * 2, wall});
    AddWall(scene, cage.GetTransform(), "Left", {-hw - wall * 0.5f, 0.0f}, {wall, size.y});
    AddWall(scene, cage.GetTransform(), "Right", {hw + wall * 0.5f, 0.0f}, {wall, size.y});

    // The glowing frame: a bright outline and a soft wide halo under it.
    for (int pass = 0; pass < 2; ++pass) {
        Engine::GameObject& frame = scene.CreateObject(pass == 0 ? "FrameGlow" : "Frame", &cage.GetTransform());
        auto& line = frame.AddComponent<Engine::LineRenderer>();
        line.Points = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        line.Loop = true;
        line.Width = pass == 0 ? 0.45f : 0.1f;
        Engine::Color tint = color;
        tint.a = pass == 0 ? 0.18f : 0.95f;
        line.Tint = tint;
        line.Blend = Engine::BlendMode::Additive;
        // The halo gets 30 and the outline 31, both below the ball's 40, so the ball is drawn over
        // the frame.
        line.SortingOrder = 30 + pass;
    }
    // The cage sits away from the play field, so its ball never meets the field's zones; a camera of
    // its own shows it over the whole screen while the lobby is up.
    Engine::GameObject& eye = scene.CreateObject("LobbyCamera", &cage.GetTransform());
    // The camera is a child of the cage, so its offset cancels the cage's height and it looks at
    // the root's own level. With a centre of y = -3.4 it sits 3.4 above the cage's middle, which
    // puts the cage in the lower part of the screen but centred sideways.
    eye.GetTransform().SetLocalPosition({0.0f, -center.y, -10.0f});
    auto& camera = eye.AddComponent<Engine::Camera>();
    // Depth is a whole number, so a fraction in the file is cut off: 50.7 becomes 50.
    camera.Depth = static_cast<int>(c.Float(o, "CameraDepth", 50.0f, -100.0f, 100.0f));
    camera.BackgroundColor = c.Color(o, "Background", {0.016f, 0.016f, 0.05f, 1.0f});
    return root;
}

}  // namespace Quorvel
