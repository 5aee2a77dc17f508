#pragma once
// Announces a new rank when the lobby appears after the rank went up: the
// rank's number, the rank-up sound, and one button that closes it.

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "ui/PopupParent.h"

namespace Quorvel::Engine {
class Text;
}

namespace Quorvel {

class RankUpdatedPopup : public PopupParent {
public:
    static constexpr std::string_view Name = "RankUpdatedPopup";

    Engine::Ref<Engine::Text> CurrentRank;
    Engine::Ref<Engine::Button> CloseButton;

protected:
    void Initialize() override;
    void Setup() override;
};

}  // namespace Quorvel
