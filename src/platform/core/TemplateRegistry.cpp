/*
 * Maps template names to builders and turns a name into a posed object tree in a scene. The free
 * functions fetch the registry and scene from the current Runtime, so they need one to exist, and
 * pass on to the member Instantiate.
 */
#include "platform/core/TemplateRegistry.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace Quorvel::Engine {

void TemplateRegistry::Register(std::string name, TemplateBuilder builder) {
    builders[std::move(name)] = std::move(builder);
}

bool TemplateRegistry::Has(std::string_view name) const {
    return builders.find(name) != builders.end();
}

// The names come out sorted, because the map is ordered.
std::vector<std::string> TemplateRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : builders) out.push_back(name);
    return out;
}

GameObject* TemplateRegistry::Instantiate(Scene& scene, std::string_view name, Transform* parent, Vec3 position,
                                          Vec3 euler) const {
    auto it = builders.find(name);
    if (it == builders.end()) {
        Log::Error("Templates", "no template named '{}'", name);
        return nullptr;
    }
    // The scope lasts until return, so it covers the pose set below as well as the builder.
    Scene::ConstructionScope scope(scene);
    GameObject& root = scene.CreateObject(std::string(name), parent);
    it->second(root);
    // Set after the builder, so these values replace any position or rotation it gave the root.
    root.GetTransform().SetPosition(position);
    root.GetTransform().SetEulerAngles(euler);
    return &root;
}

GameObject* Instantiate(std::string_view templateName, Transform* parent, Vec3 position, Vec3 eulerDegrees) {
    Runtime& rt = Runtime::Current();
    return rt.Templates().Instantiate(rt.GetScene(), templateName, parent, position, eulerDegrees);
}

GameObject* InstantiateLocal(std::string_view templateName, Transform* parent) {
    Runtime& rt = Runtime::Current();
    // Passing the parent's world pose makes the root's local position and angles come out as zero.
    Vec3 pos = parent ? parent->Position() : Vec3{};
    Vec3 rot = parent ? parent->EulerAngles() : Vec3{};
    return rt.Templates().Instantiate(rt.GetScene(), templateName, parent, pos, rot);
}

}  // namespace Quorvel::Engine
