#pragma once
// Named object factories. A template builder fills a fresh root object with
// components and child objects; hooks of the new tree run after the builder
// returns, so builders configure components before Awake/OnEnable.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace Quorvel::Engine {

class GameObject;
class Scene;
class Transform;

using TemplateBuilder = std::function<void(GameObject& root)>;

class TemplateRegistry {
public:
    /// Replaces a template of the same name.
    void Register(std::string name, TemplateBuilder builder);
    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;

    /// Builds `name` under `parent` at a world position and rotation (degrees).
    /// An unknown name logs an error and returns nullptr.
    GameObject* Instantiate(Scene& scene, std::string_view name, Transform* parent, Vec3 position,
                            Vec3 eulerDegrees) const;

private:
    std::map<std::string, TemplateBuilder, std::less<>> builders;
};

/// Instantiates from the current Runtime's registry into its scene.
GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr, Vec3 position = {},
                        Vec3 eulerDegrees = {});
/// Like Instantiate, keeping the template's own local pose under `parent`.
GameObject* InstantiateLocal(std::string_view templateName, Transform* parent);

}  // namespace Quorvel::Engine
