/*
 * Paints a picture on its first request, uploads it and hands back the same texture id for later
 * requests with that key. Get finds or creates the cache component through Current, while Count
 * only looks for one. OnDestroy releases the ids, so none may be used after the holder object is
 * gone.
 */
#include "fx/ProceduralTextures.h"

#include "fx/ChapterSkinTextures.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"

namespace Quorvel {

ProceduralTextures* ProceduralTextures::Current(bool create) {
    if (ProceduralTextures* cache = instance.Get()) return cache;
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    if (!create || !runtime || !Engine::RenderSystem::Of(*runtime)) return nullptr;
    Engine::GameObject& holder = runtime->GetScene().CreateObject("ProceduralTextures");
    auto& cache = holder.AddComponent<ProceduralTextures>();
    instance = Engine::Ref<ProceduralTextures>(&cache);
    return &cache;
}

Engine::TextureId ProceduralTextures::Get(const std::string& key, const std::function<PixelCanvas()>& paint) {
    ProceduralTextures* cache = Current(true);
    if (!cache) return 0;
    auto it = cache->textures.find(key);
    if (it != cache->textures.end()) return it->second;
    const Engine::TextureId id = ChapterSkinTextures::Upload(paint());
    // An id of 0 is not stored, so a failed upload is painted and tried again on the next request.
    if (id) cache->textures.emplace(key, id);
    return id;
}

int ProceduralTextures::Count() {
    const ProceduralTextures* cache = Current(false);
    return cache ? static_cast<int>(cache->textures.size()) : 0;
}

void ProceduralTextures::OnDestroy() {
    for (const auto& [key, id] : textures) ChapterSkinTextures::Release(id);
    textures.clear();
    // Clears the shared reference only if it still points here, so a newer cache stays registered.
    if (instance.Get() == this) instance = {};
}

}  // namespace Quorvel
