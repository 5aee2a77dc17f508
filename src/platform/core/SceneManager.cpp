/*
 * Keeps one builder per scene name and swaps scenes in two steps: a load call only records a
 * pending request, and ProcessPending later clears the old scene and runs the builder. A newer
 * request replaces the pending one.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace Quorvel::Engine {

void SceneManager::Register(std::string name, SceneBuilder builder) {
    builders[std::move(name)] = std::move(builder);
}

bool SceneManager::Has(std::string_view name) const {
    return builders.find(name) != builders.end();
}

void SceneManager::LoadScene(std::string_view name) {
    LoadSceneAsync(name, true);
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name, bool allowActivation) {
    if (!Has(name)) {
        Log::Error("Scene", "no scene named '{}'", name);
        return nullptr;
    }
    pending = std::make_shared<SceneLoad>();
    pending->name = std::string(name);
    pending->AllowActivation = allowActivation;
    return pending;
}

void SceneManager::ProcessPending() {
    if (!pending) return;
    if (!pending->prepared) {
        pending->prepared = true;
        pending->progress = 0.9f;
        // A held load stops here at 0.9, and a later call activates it once AllowActivation is
        // set.
        if (!pending->AllowActivation) return;
    }
    if (!pending->AllowActivation) return;
    // Emptying pending first lets the builder request another load, which then waits for the next
    // call.
    std::shared_ptr<SceneLoad> load = std::move(pending);
    Activate(load->name);
    load->progress = 1.0f;
    load->done = true;
}

void SceneManager::Activate(const std::string& name) {
    scene.DestroyNonPersistent();
    scene.FlushDestroyed();
    active = name;
    Log::Info("Scene", "scene '{}' activated", name);
    Scene::ConstructionScope scope(scene);
    builders.find(name)->second(scene);
}

}  // namespace Quorvel::Engine
