#pragma once
// The lobby's drag surface behind its buttons: a drag that starts here flicks
// the lobby ball (LobbyManager::OnBeginDrag / OnEndDrag, in canvas units).

#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

namespace Quorvel {

class LobbyDragArea : public Engine::Component, public Engine::PointerHandler {
public:
    std::uint32_t HandledPointerEvents() const override {
        return Engine::BeginDragEvent | Engine::DragEvent | Engine::EndDragEvent;
    }
    void OnBeginDrag(const Engine::PointerEventData& data) override;
    void OnEndDrag(const Engine::PointerEventData& data) override;
};

}  // namespace Quorvel
