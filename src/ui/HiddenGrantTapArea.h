#pragma once
// The control the stage tester's hidden grant is bound to: a tap here counts
// one tap of the grant (TestManager::TapHiddenGrant). It looks like nothing
// and answers nothing in a normal game, which has no tester.

#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

namespace Quorvel {

class HiddenGrantTapArea : public Engine::Component, public Engine::PointerHandler {
public:
    std::uint32_t HandledPointerEvents() const override { return Engine::PointerClickEvent; }
    void OnPointerClick(const Engine::PointerEventData& data) override;
};

}  // namespace Quorvel
