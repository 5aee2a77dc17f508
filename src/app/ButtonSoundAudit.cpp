/*
 * Searches a scene for buttons that lack a ButtonAudioPlayer and names each by its place in the
 * hierarchy. The finder only collects lines; the audit logs them and treats an empty list as
 * success.
 */
#include "app/ButtonSoundAudit.h"

#include "audio/ButtonAudioPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

namespace Quorvel::App {
namespace {

std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.Name();
    // Climbs to the root, putting each owner's name in front: ShopButton becomes
    // MenuBar/ShopButton, then Lobby/MenuBar/ShopButton.
    for (const Engine::Transform* parent = object.GetTransform().Parent(); parent; parent = parent->Parent())
        path = parent->Owner().Name() + "/" + path;
    return path;
}

}  // namespace

std::vector<std::string> FindSilentButtons(const Engine::Scene& scene) {
    std::vector<std::string> silent;
    for (const Engine::Button* button : scene.FindObjectsOfType<Engine::Button>(true)) {
        if (!button->GetComponent<ButtonAudioPlayer>()) silent.push_back("button " + PathOf(button->Owner()));
    }
    return silent;
}

bool AuditButtonSounds(const Engine::Scene& scene) {
    const std::vector<std::string> silent = FindSilentButtons(scene);
    // One error per button, without stopping at the first, so a single run shows them all.
    for (const std::string& line : silent) {
        Engine::Log::Error("Boot", "not wired: {} has no click sound (no ButtonAudioPlayer)", line);
    }
    return silent.empty();
}

}  // namespace Quorvel::App
