/*
 * Passes a drag's press point and release point to the lobby, whose OnEndDrag turns the pair into
 * a flick.
 */
#include "ui/LobbyDragArea.h"

#include "ui/LobbyManager.h"

namespace Quorvel {

void LobbyDragArea::OnBeginDrag(const Engine::PointerEventData& data) {
    if (LobbyManager* lobby = LobbyManager::Instance()) lobby->OnBeginDrag(data.pressCanvasPosition);
}

void LobbyDragArea::OnEndDrag(const Engine::PointerEventData& data) {
    if (LobbyManager* lobby = LobbyManager::Instance()) lobby->OnEndDrag(data.canvasPosition);
}

}  // namespace Quorvel
