/*
 * Assembles the stage-leaving cut scene as one object tree and wires it to a DissolveController.
 * The "warp" section of the content file is read first, with built-in defaults standing in for
 * absent values. A root is then placed at the configured origin, and the camera, flying stars and
 * back stars are hung under it. Nothing is played here: the stars are handed over inactive through
 * the controller's lists, and their effects do not play on awake.
 */
#include "enemies/StageWarpBuilder.h"

#include <nlohmann/json.hpp>

#include "camera/CameraStartEnabler.h"
#include "content/ContentDirectory.h"
#include "content/JsonContent.h"
#include "enemies/DissolveController.h"
#include "enemies/FlyingStarParticle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "types/ECameraSnapshot.h"

namespace Quorvel {

namespace {

constexpr const char* Category = "Enemies";

// A missing key is a normal case and gives the fallback silently; a malformed value gives it too,
// but logs an error. Component values are not range-checked. The key is tested first because
// operator[] on a const json must not be given an absent key.
Engine::Color ReadColour(const nlohmann::json& doc, const char* key, Engine::Color fallback, const std::string& where) {
    if (!doc.contains(key)) return fallback;
    const auto& v = doc[key];
    // Both shape and element types are settled before the reads below, since get<float> throws on
    // an element such as a string.
    if (!v.is_array() || v.size() != 4 ||
        !std::all_of(v.begin(), v.end(), [](const auto& c) { return c.is_number(); })) {
        Engine::Log::Error(Category, "{}: warp.{}: expected a colour [r, g, b, a]", where, key);
        return fallback;
    }
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
}

// Size and speed are upper ends of random ranges: size 0.25 and speed 2 give particles of 0.15 to
// 0.25 moving at 1 to 2. The remaining settings are shared by all the warp's effects, so a caller
// that needs others changes them on the returned effect.
Engine::ParticleEffect& AddEffect(Engine::GameObject& o, Engine::Color color, float size, float rate, float speed) {
    auto& fx = o.AddComponent<Engine::ParticleEffect>();
    fx.PlayOnAwake = false;
    fx.Looping = true;
    fx.Duration = 0.5f;
    fx.EmissionRate = rate;
    fx.StartColor = color;
    fx.StartSize = {size * 0.6f, size};
    fx.StartSpeed = {speed * 0.5f, speed};
    fx.StartLifetime = {0.3f, 0.6f};
    fx.Direction = -90.0f;
    fx.Spread = 30.0f;
    fx.SortingOrder = 40;
    return fx;
}

}  // namespace

Engine::GameObject& BuildStageWarp(Engine::Scene& scene, Engine::Transform* parent) {
    return BuildStageWarp(scene, parent, ContentDirectory::PathOf("templates/enemies.json"));
}

Engine::GameObject& BuildStageWarp(Engine::Scene& scene, Engine::Transform* parent, const std::string& contentFile) {
    // Starts as an empty object, so an unreadable file or one without the section still builds a
    // complete warp from the defaults.
    nlohmann::json warp = nlohmann::json::object();
    if (auto doc = JsonContent::ReadFile(contentFile, Category); doc && doc->contains("warp")) {
        if ((*doc)["warp"].is_object()) {
            warp = (*doc)["warp"];
        } else {
            Engine::Log::Error(Category, "{}: warp: expected an object; built-in defaults are used", contentFile);
        }
    }
    // Names the section for number errors. ReadColour is passed the bare contentFile instead,
    // because its message adds "warp." itself.
    const std::string where = contentFile + ": warp";
    const auto number = [&](const char* key, float fallback, float min, float max) {
        return JsonContent::ReadFloat(warp, key, fallback, min, max, where, Category);
    };

    // Lives until the function returns, so every object below is created and configured within it.
    Engine::Scene::ConstructionScope construction(scene);
    Engine::GameObject& root = scene.CreateObject("StageWarp", parent);
    // The cut scene plays on a stage of its own beside the playfield, so its
    // camera shows the star field and the rising ball, not the stage just left.
    const Engine::Vec3 origin{number("originX", 80.0f, -1000.0f, 1000.0f), number("originY", 0.0f, -1000.0f, 1000.0f),
                              0.0f};
    root.GetTransform().SetLocalPosition(origin);
    // As a child of the root the camera follows the configured origin; only its depth offset is
    // set here.
    Engine::GameObject& cameraObject = scene.CreateObject("CutSceneCamera", &root.GetTransform());
    cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.Depth = 1;
    camera.BackgroundColor = ReadColour(warp, "backgroundColor", {0.01f, 0.01f, 0.04f, 1.0f}, contentFile);
    auto& enabler = cameraObject.AddComponent<CameraStartEnabler>();
    enabler.EnableOnStart = false;
    enabler.EnableSnapshot = ECameraSnapshot::CutScene;
    auto& dissolve = root.AddComponent<DissolveController>();
    // The controller's own initial values serve as fallbacks here, so those defaults are kept in
    // one place.
    dissolve.Force = number("force", dissolve.Force, 0.0f, 1e5f);
    dissolve.maxY = number("maxY", dissolve.maxY, -50.0f, 50.0f);
    const float minScale = number("minScale", 0.5f, 0.05f, 10.0f);
    const float maxScale = number("maxScale", 1.2f, 0.05f, 10.0f);
    dissolve.minScale = {minScale, minScale, 1.0f};
    dissolve.maxScale = {maxScale, maxScale, 1.0f};
    // The lower bound is the controller's own count per side. The cast drops fractions: 20.7 gives
    // 20 stars.
    const int starsPerSide = static_cast<int>(number("starsPerSide", 20.0f, DissolveController::StarsPerSide, 64.0f));
    const int backStars = static_cast<int>(number("backStars", 3.0f, 0.0f, 16.0f));
    const Engine::Color starColor = ReadColour(warp, "starColor", {0.85f, 0.9f, 1.0f, 1.0f}, contentFile);
    const Engine::Color glowColor = ReadColour(warp, "glowColor", {0.4f, 0.6f, 1.0f, 0.8f}, contentFile);
    const Engine::Color sparkColor = ReadColour(warp, "sparkColor", {1.0f, 0.9f, 0.6f, 1.0f}, contentFile);

    // Each star carries three effects, its own plus a glow and a spark on child objects, so 20 a
    // side makes 40 stars and 120 effects.
    const auto makeStars = [&](const char* side, std::vector<Engine::Ref<FlyingStarParticle>>& out) {
        for (int i = 0; i < starsPerSide; ++i) {
            Engine::GameObject& star = scene.CreateObject(std::string(side) + "Star", &root.GetTransform());
            auto& flying = star.AddComponent<FlyingStarParticle>();
            flying.Star = Engine::Ref<Engine::ParticleEffect>(AddEffect(star, starColor, 0.25f, 30.0f, 2.0f));
            Engine::GameObject& glow = scene.CreateObject("Glow", &star.GetTransform());
            flying.Glow = Engine::Ref<Engine::ParticleEffect>(AddEffect(glow, glowColor, 0.7f, 12.0f, 0.5f));
            Engine::GameObject& spark = scene.CreateObject("Spark", &star.GetTransform());
            flying.Spark = Engine::Ref<Engine::ParticleEffect>(AddEffect(spark, sparkColor, 0.12f, 20.0f, 4.0f));
            star.SetActive(false);
            out.emplace_back(flying);
        }
    };
    makeStars("Left", dissolve.LeftStars);
    makeStars("Right", dissolve.RightStars);
    for (int i = 0; i < backStars; ++i) {
        Engine::GameObject& back = scene.CreateObject("BackStars", &root.GetTransform());
        // Reuses the flying star's colour, then widens the emitter and narrows the shared 30
        // spread to 4.
        auto& fx = AddEffect(back, starColor, 0.15f, 25.0f, 12.0f);
        fx.EmitRadius = 8.0f;
        fx.Spread = 4.0f;
        back.SetActive(false);
        dissolve.BackStars.emplace_back(fx);
    }
    return root;
}

}  // namespace Quorvel
