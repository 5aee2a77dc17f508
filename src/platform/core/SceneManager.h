#pragma once
// Named scene contents. Loading a scene destroys every non-persistent root and
// runs the scene's builder at the end of the frame. An asynchronous load
// prepares in the background (one frame here) and waits with activation held
// until AllowActivation is set, like a streamed scene load.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Quorvel::Engine {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

class SceneLoad {
public:
    /// 0.9 once prepared and held; 1 when activated.
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    bool AllowActivation = true;
    const std::string& SceneName() const { return name; }

private:
    friend class SceneManager;
    std::string name;
    float progress = 0.0f;
    bool done = false;
    bool prepared = false;
};

class SceneManager {
public:
    explicit SceneManager(Scene& scene) : scene(scene) {}

    void Register(std::string name, SceneBuilder builder);
    bool Has(std::string_view name) const;
    /// Switches at the end of this frame. Unknown names log an error.
    void LoadScene(std::string_view name);
    /// Null for an unknown name.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name, bool allowActivation = true);
    const std::string& ActiveSceneName() const { return active; }

    /// Called by the Runtime at the end of each frame, after destruction.
    void ProcessPending();

private:
    void Activate(const std::string& name);

    Scene& scene;
    std::map<std::string, SceneBuilder, std::less<>> builders;
    std::shared_ptr<SceneLoad> pending;
    std::string active;
};

}  // namespace Quorvel::Engine
