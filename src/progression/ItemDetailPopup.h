#pragma once
// The detail popup of the selected item cell: levels the item up for gold and
// copies (the player data does the level-up and asks for a refresh), equips
// or releases it, or sends the player to the shop when copies or gold are
// short. Closing it refreshes the grid and the lobby's equipped-item display.

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "ui/PopupParent.h"

namespace Quorvel {

class ItemDetailPopupViewer;

class ItemDetailPopup : public PopupParent {
public:
    static constexpr std::string_view Name = "ItemDetailPopup";

    Engine::Ref<ItemDetailPopupViewer> Viewer;
    Engine::Ref<Engine::Button> LevelUpButton;
    Engine::Ref<Engine::Button> GoToShopButton;
    Engine::Ref<Engine::Button> EquipButton;
    Engine::Ref<Engine::Button> ReleaseButton;
    Engine::Ref<Engine::Button> CloseButton;

    void OnDisable() override;

protected:
    void Initialize() override;
    void Setup() override;

private:
    void Refresh();
    void OnClickLevelUp();
    void OnClickGoToShop();
    void OnClickEquip();
    void OnClickRelease();
};

}  // namespace Quorvel
