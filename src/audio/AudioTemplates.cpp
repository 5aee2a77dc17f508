/*
 * Puts the clip library and the audio manager together on one object, either through a registered
 * template or by a direct call. Both routes end in Assemble, which loads the library before the
 * manager is added.
 */
#include "audio/AudioTemplates.h"

#include "audio/AudioClipLibrary.h"
#include "audio/AudioManager.h"

namespace Quorvel {

namespace {

void Assemble(Engine::GameObject& root, const std::string& indexPath) {
    auto& library = root.AddComponent<AudioClipLibrary>();
    library.LoadFile(indexPath.empty() ? AudioClipLibrary::DefaultIndexPath() : indexPath);
    auto& manager = root.AddComponent<AudioManager>();
    // Set explicitly, so the manager does not depend on its own lookup in Awake.
    manager.Track = Engine::Ref<AudioClipLibrary>(&library);
}

}  // namespace

void RegisterAudioTemplates(Engine::TemplateRegistry& registry) {
    registry.Register(std::string(AudioManagerTemplate), [](Engine::GameObject& root) {
        root.SetName("AudioManager");
        Assemble(root, {});
    });
}

Engine::GameObject& BuildAudioManager(Engine::Scene& scene, Engine::Transform* parent, const std::string& indexPath) {
    Engine::Scene::ConstructionScope scope(scene);
    Engine::GameObject& root = scene.CreateObject("AudioManager", parent);
    Assemble(root, indexPath);
    if (!parent) root.DontDestroyOnLoad();
    return root;
}

}  // namespace Quorvel
