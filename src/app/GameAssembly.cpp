#include "app/GameAssembly.h"

#include "app/ShowcaseScene.h"
#include "framework/Library.h"
#include "framework/LoadingManager.h"
#include "framework/RunManager.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvel::App {
namespace {

void BuildLoadingScene(Engine::Scene& scene) {
    Engine::GameObject& cameraObject = scene.CreateObject("LoadingCamera");
    cameraObject.AddComponent<Engine::Camera>();

    Engine::Canvas& canvas = Engine::Canvas::Create(scene, "LoadingCanvas");
    Engine::RectTransform& label = Engine::RectTransform::Create(scene, "LoadingText", &canvas.Rect());
    label.SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1200, 200});
    Engine::Text& text = label.Owner().AddComponent<Engine::Text>();
    text.SetText("Loading");
    text.FontSize = 72.0f;
    text.Tint = Engine::Color(0.55f, 0.9f, 1.0f, 1.0f);

    scene.CreateObject("LoadingManager").AddComponent<LoadingManager>();
}

void BuildGameScene(Engine::Scene& scene) {
    Engine::GameObject& library = scene.CreateObject("Library");
    library.AddComponent<TemplateLibrary>();
    library.AddComponent<ParticleLibrary>();
    library.AddComponent<Library>().LoadContent();
    scene.CreateObject("RunManager").AddComponent<RunManager>();
    // The screens of the main scene take the showcase's place as they arrive.
    BuildShowcaseScene(scene.GetRuntime());
}

}  // namespace

void BootGame(Engine::Runtime& runtime) {
    runtime.Scenes().Register(LoadingSceneName, BuildLoadingScene);
    runtime.Scenes().Register(LoadingManager::MainSceneName, BuildGameScene);
    runtime.Scenes().LoadScene(LoadingSceneName);
}

}  // namespace Quorvel::App
