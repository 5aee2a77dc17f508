#pragma once
// One shared cache of the pictures the game paints itself (icons, back tiles):
// each is painted and uploaded the first time its key is asked for and kept by
// a component on the current scene, which gives the textures back to the
// device when the scene ends. Keys are free-form ("Icon.Clock", "Tile.Waves").

#include <functional>
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderDevice.h"

namespace Quorvel {

class PixelCanvas;

class ProceduralTextures : public Engine::Component {
public:
    /// The texture under `key`, painted by `paint` the first time; 0 when no render device runs.
    static Engine::TextureId Get(const std::string& key, const std::function<PixelCanvas()>& paint);
    /// Number of textures held by the current cache (0 when there is none).
    static int Count();

    void OnDestroy() override;

private:
    static ProceduralTextures* Current(bool create);
    static inline Engine::Ref<ProceduralTextures> instance;
    std::map<std::string, Engine::TextureId> textures;
};

}  // namespace Quorvel
