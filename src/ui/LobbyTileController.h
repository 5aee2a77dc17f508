#pragma once
// The lobby's background: a tiled pattern tinted with the selected chapter's
// colour between two gradients. Changing the chapter swaps the tile, sweeps
// the light bar and "widens" the view: both gradients start opaque black and
// clear over WidenDuration.

#include <map>

#include "content/ChapterSkinData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIGradient.h"
#include "types/EChapter.h"
#include "ui/UIBackTileLightBar.h"

namespace Quorvel {

struct LobbyTileControllerState;

class LobbyTileController : public Engine::Component {
public:
    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static LobbyTileControllerState& State();

    Engine::Ref<UIBackTileLightBar> LightBar;
    Engine::Ref<Engine::Image> Tile;
    Engine::Ref<Engine::UIGradient> TopGradient;
    Engine::Ref<Engine::UIGradient> BottomGradient;
    float WidenDuration = 1.0f;

    /// Shows `skin`'s tile; without `force` nothing happens when that chapter is already shown.
    void Setup(const ChapterSkinData& skin, bool force);
    bool IsWidening() const { return widen.IsRunning(); }

    void OnDestroy() override;

private:
    Engine::Routine Widen();
    Engine::UISprite SpriteOf(ETilePattern pattern);
    Engine::RoutineHandle widen;
    std::map<ETilePattern, Engine::TextureId> textures;  // owned, released when destroyed
};

}  // namespace Quorvel
