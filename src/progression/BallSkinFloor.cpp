/*
 * Builds a row of display balls with a floor line and plates, and the camera that moves along it,
 * from one JSON file with built-in defaults. RegisterProgressionTemplates has to run before
 * BuildBallSkinFloor, because the floor instantiates its balls from the registered template.
 * Anchors and camera stops use the same spacing constant, so one camera step is exactly one ball.
 */
#include "progression/BallSkinFloor.h"

#include <memory>

#include "ball/BallSkinLibrary.h"
#include "ball/BallViewer.h"
#include "content/ContentDirectory.h"
#include "content/Library.h"
#include "content/ProgressionContent.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/BallSkinCameraController.h"
#include "progression/BallSkinEffectTemplates.h"

namespace Quorvel {

namespace {

// Members initialise in declaration order: read needs file and doc needs read, so reordering them
// would use an unbuilt member. When Read gives no value, doc becomes an empty object and the
// lookups fall back to their defaults.
struct FloorContent {
    std::string file = ContentDirectory::PathOf("templates/progression.json");
    ProgressionContent read{file};
    nlohmann::json doc = read.Read().value_or(nlohmann::json::object());

    const nlohmann::json& Member(const char* key) const {
        // Static because a reference to it is returned. A missing or non-object section acts as an
        // empty one, so callers need no check.
        static const nlohmann::json empty = nlohmann::json::object();
        const auto it = doc.find(key);
        return it != doc.end() && it->is_object() ? *it : empty;
    }
    Engine::Vec3 Vec3(const nlohmann::json& o, const char* key, Engine::Vec3 fallback, const char* where) const {
        const auto it = o.find(key);
        // An absent key is a normal use of the default and goes unlogged; only a value of the
        // wrong shape, such as [0, 5], is reported.
        if (it == o.end()) return fallback;
        if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
            !(*it)[2].is_number()) {
            read.Error(where, key, "is not a list of three numbers; the default is used");
            return fallback;
        }
        return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    }
};

std::shared_ptr<const FloorContent> Content() {
    // Built on the first call and kept, so the template and later floors share one parsed copy;
    // edits to the file after that are not picked up.
    static std::shared_ptr<const FloorContent> content = std::make_shared<FloorContent>();
    return content;
}

void BuildDisplayBall(Engine::GameObject& root, const FloorContent& c) {
    const nlohmann::json& o = c.Member("DisplayBall");
    root.SetName("DisplayBall");
    const float scale = c.read.Float(o, "Scale", 2.2f, "DisplayBall");
    root.GetTransform().SetLocalScale({scale, scale, 1.0f});
    Engine::Scene& scene = root.GetScene();
    Engine::GameObject& view = scene.CreateObject("View", &root.GetTransform());
    auto& viewer = view.AddComponent<BallViewer>();
    Engine::GameObject& body = scene.CreateObject("Body", &view.GetTransform());
    auto& sprite = body.AddComponent<Engine::SpriteRenderer>();
    sprite.SortingOrder = c.read.Int(o, "Order", 60, "DisplayBall");
    viewer.Body = Engine::Ref<Engine::SpriteRenderer>(&sprite);
    // A starting look, which BuildBallSkinFloor replaces through Setup when the skin library is
    // installed.
    viewer.SkinData = std::make_shared<const BallSkinLook>(BallSkinLook::Default());
}

}  // namespace

void RegisterProgressionTemplates(Engine::TemplateRegistry& registry) {
    auto content = Content();
    RegisterBallSkinEffectTemplates(registry);  // the skins' effects, which display and play balls spawn
    // Capturing the shared pointer keeps the content alive as long as the template.
    registry.Register(std::string(ProgressionTemplateNames::DisplayBall),
                      [content](Engine::GameObject& root) { BuildDisplayBall(root, *content); });
}

Engine::GameObject& BuildBallSkinFloor(Engine::Scene& scene, Engine::Transform* parent) {
    auto content = Content();
    const FloorContent& c = *content;
    const nlohmann::json& floorJson = c.Member("Floor");
    const nlohmann::json& ballJson = c.Member("DisplayBall");
    const nlohmann::json& camJson = c.Member("Camera");

    Engine::GameObject& floor = scene.CreateObject("BallSkinFloor", parent);
    // Without a skin library the floor still gets one Basic ball.
    const std::vector<EBallName> order =
        Library::Has<BallSkinLibrary>() ? Library::BallSkin().FloorOrder() : std::vector<EBallName>{EBallName::Basic};
    const float spacing = BallSkinCameraController::FloorSpacing;
    const float floorY = c.read.Float(floorJson, "Y", 2.2f, "Floor");
    const Engine::Color color = c.read.Color(floorJson, "Color", {0.22f, 0.9f, 1.0f, 1.0f}, "Floor");

    // One long glowing floor line under every ball, and a soft plate under each.
    Engine::GameObject& line = scene.CreateObject("FloorLine", &floor.GetTransform());
    // Midway between the first and last ball: with 3 balls x is 14.4 * 2 * 0.5 = 14.4, and the
    // width below is 14.4 * 3 = 43.2, one gap per ball.
    line.GetTransform().SetLocalPosition({spacing * static_cast<float>(order.size() - 1) * 0.5f, floorY, 0.0f});
    auto& lineSprite = line.AddComponent<Engine::SpriteRenderer>();
    lineSprite.Shape = Engine::Sprite::Rect(
        {spacing * static_cast<float>(order.size()), c.read.Float(floorJson, "Thickness", 0.12f, "Floor")});
    lineSprite.Tint = color;
    lineSprite.Glow = true;
    lineSprite.GlowColor = color;
    lineSprite.GlowSize = c.read.Float(floorJson, "GlowSize", 0.5f, "Floor");
    lineSprite.SortingOrder = 10;

    const float height = c.read.Float(ballJson, "Height", 4.5f, "DisplayBall");
    const float plateWidth = c.read.Float(floorJson, "PlateWidth", 9.0f, "Floor");
    const Engine::Color plateColor = c.read.Color(floorJson, "PlateColor", {0.22f, 0.9f, 1.0f, 0.25f}, "Floor");
    for (std::size_t k = 0; k < order.size(); ++k) {
        Engine::GameObject& point =
            scene.CreateObject("Point - " + std::string(EnumName(order[k])), &floor.GetTransform());
        // The anchor stays at height 0, and plate and ball are placed relative to it; with Y at
        // 2.2 the plate sits at 1.95, just under the line.
        point.GetTransform().SetLocalPosition({spacing * static_cast<float>(k), 0.0f, 0.0f});
        Engine::GameObject& plate = scene.CreateObject("Plate", &point.GetTransform());
        plate.GetTransform().SetLocalPosition({0.0f, floorY - 0.25f, 0.0f});
        auto& plateSprite = plate.AddComponent<Engine::SpriteRenderer>();
        plateSprite.Shape = Engine::Sprite::Capsule(plateWidth, 0.4f);
        plateSprite.Tint = plateColor;
        plateSprite.SortingOrder = 9;

        Engine::GameObject* ball =
            Engine::InstantiateLocal(ProgressionTemplateNames::DisplayBall, &point.GetTransform());
        // The anchor and plate stay when the template is missing, and the error is logged once for
        // each ball.
        if (!ball) {
            Engine::Log::Error(ProgressionContent::Category,
                               "the display-ball template \"{}\" is not registered; the floor shows no balls",
                               ProgressionTemplateNames::DisplayBall);
            continue;
        }
        ball->GetTransform().SetLocalPosition({0.0f, height, 0.0f});
        if (BallViewer* viewer = ball->GetComponentInChildren<BallViewer>();
            viewer && Library::Has<BallSkinLibrary>()) {
            viewer->Setup(Library::BallSkin().LookOf(order[k]), true);
        }
    }

    Engine::GameObject& camObject = scene.CreateObject("BallSkinCamera", &floor.GetTransform());
    auto& camera = camObject.AddComponent<Engine::Camera>();
    camera.OrthographicSize = c.read.Float(camJson, "OrthographicSize", 7.0f, "Camera");
    camera.BackgroundColor = c.read.Color(camJson, "Background", {0.02f, 0.02f, 0.05f, 1.0f}, "Camera");
    auto& cam = camObject.AddComponent<BallSkinCameraController>();
    cam.ZeroPosition = c.Vec3(camJson, "ZeroPosition", {0.0f, 5.0f, -10.0f}, "Camera");
    cam.ShiftDuration = c.read.Float(camJson, "ShiftDuration", 0.35f, "Camera");
    // ZeroPosition must be set first, since the jump computes its place from it. The jump also
    // takes the selected index from -1 to 0 and raises the index event before the floor is
    // returned to the caller.
    cam.MoveTo(0, true);
    return floor;
}

}  // namespace Quorvel
