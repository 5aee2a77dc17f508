/*
 * Swaps the lobby's background tile and fades the view in from black. Setup records the chapter in
 * state shared by all controllers, picks and tints the tile, then starts Widen, which clears the
 * gradients frame by frame. Textures are uploaded on first use, kept per pattern and released on
 * destruction.
 */
#include "ui/LobbyTileController.h"

#include "fx/ChapterSkinTextures.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "play/TimeAttackClock.h"
#include "state/GameState.h"
#include "ui/LobbyTileControllerState.h"

namespace Quorvel {

void LobbyTileController::Setup(const ChapterSkinData& skin, bool force) {
    // Only the chapter is compared, so a change of game mode alone needs force to swap the tile.
    // The init flag lets the first call through even for Chapter0, the default of TilingChapter.
    if (!force && State().init && skin.Chapter == State().TilingChapter) return;
    // An older fade still running would write the same alphas as the new one.
    StopRoutine(widen);
    State().TilingChapter = skin.Chapter;
    State().init = true;
    if (Engine::UIGradient* top = TopGradient.Get()) top->Color2 = Engine::Color::Black();
    if (Engine::UIGradient* bottom = BottomGradient.Get()) bottom->Color1 = Engine::Color::Black();
    if (Engine::Image* tile = Tile.Get()) {
        const ETilePattern pattern =
            TimeAttackClock::IsTimeAttackMode() ? State().TimeAttackModeLobbyTile : skin.LobbyBackgroundTile;
        tile->Sprite = SpriteOf(pattern);
        tile->Type = Engine::Image::ImageType::Tiled;
        tile->TileSize = {180.0f, 180.0f};
        Engine::Color tint = skin.ChapterSelectorColor;
        tint.a = 0.35f;
        tile->Tint = tint;
    }
    if (UIBackTileLightBar* bar = LightBar.Get(); bar && bar->Owner().ActiveInHierarchy()) bar->Play();
    if (Owner().ActiveInHierarchy()) widen = StartRoutine(Widen());
}

Engine::UISprite LobbyTileController::SpriteOf(ETilePattern pattern) {
    auto it = textures.find(pattern);
    if (it == textures.end()) {
        it = textures.emplace(pattern, ChapterSkinTextures::Upload(ChapterSkinTextures::TilePixels(pattern))).first;
    }
    // An empty texture id gives a flat sprite instead of a pattern.
    if (!it->second) return Engine::UISprite::Flat();
    const float size = static_cast<float>(ChapterSkinTextures::TileSize);
    return Engine::UISprite::FromTexture(it->second, {size, size});
}

void LobbyTileController::OnDestroy() {
    for (const auto& [pattern, id] : textures) ChapterSkinTextures::Release(id);
    textures.clear();
}

Engine::Routine LobbyTileController::Widen() {
    // The clamp makes the last alpha exactly 0. With a duration of 1 and frames of 0.4 s, t runs
    // 0.4, 0.8, 1.2 and alpha 0.6, 0.2, 0.
    for (float t = 0.0f; t < 1.0f;) {
        t += Engine::Time::DeltaTime() / WidenDuration;
        const float alpha = 1.0f - (t > 1.0f ? 1.0f : t);
        if (Engine::UIGradient* top = TopGradient.Get()) top->Color2.a = alpha;
        if (Engine::UIGradient* bottom = BottomGradient.Get()) bottom->Color1.a = alpha;
        co_await Engine::Wait::NextFrame();
    }
}

LobbyTileControllerState& LobbyTileController::State() {
    return CurrentPart<LobbyTileControllerState>();
}

}  // namespace Quorvel
