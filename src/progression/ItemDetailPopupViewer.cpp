/*
 * Paints the detail popup's images, texts and buttons. SetupItem looks up the item's data, grade
 * and skin itself, while ShowValues copies an ItemDetailState worked out elsewhere and decides
 * nothing. References are checked before use, so an element left unset is skipped and the others
 * are still painted.
 */
#include "progression/ItemDetailPopupViewer.h"

#include "balance/DataLibrary.h"
#include "content/Library.h"
#include "fx/IconPainter.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "progression/ItemGradeSkinLibrary.h"
#include "progression/ItemSkinLibrary.h"
#include "progression/ItemSlotElement.h"

namespace Quorvel {

void ItemDetailPopupViewer::SetupItem(EItem item) {
    // The lookups lean on each other: without item data there is no grade, and without a grade
    // skin the colour is white. The grade comes from the item data, not from the GradeSkin stored
    // in the item's skin.
    const ItemDataParent* data = Library::Has<ItemDataLibrary>() ? Library::ItemData().Get(item) : nullptr;
    const ItemGradeSkinData* grade =
        data && Library::Has<ItemGradeSkinLibrary>() ? Library::ItemGradeSkin().Get(data->Grade) : nullptr;
    const ItemSkinData* skin = Library::Has<ItemSkinLibrary>() ? Library::ItemSkin().Get(item) : nullptr;
    const Engine::Color color = grade ? grade->ProperColor : Engine::Color::White();
    for (const auto& frame : Frames) {
        if (Engine::Image* image = frame.Get()) image->Tint = color;
    }
    if (Engine::Image* cube = GradeCube.Get()) {
        cube->Tint = color;
        if (grade && !grade->GradeCube.empty()) cube->Sprite = IconPainter::Sprite(grade->GradeCube);
    }
    if (Engine::Image* icon = ItemIcon.Get()) {
        if (skin && !skin->ItemSprite.empty()) {
            icon->Sprite = IconPainter::Sprite(skin->ItemSprite);
            // A named icon keeps its own colours, so this also clears a grade tint left by the
            // branch below.
            icon->Tint = Engine::Color::White();
        } else {
            icon->Tint = color;
        }
    }
    // Without a skin the key follows the pattern of ItemSkinData::FillKeys, so CLOCK gives
    // ITEM_CLOCK_NAME.
    if (Engine::LocalizedText* name = ItemName.Get())
        name->SetTerm(skin ? skin->ItemNameKey : "ITEM_" + std::string(EnumName(item)) + "_NAME");
}

void ItemDetailPopupViewer::ShowValues(const ItemDetailState& detail) {
    if (Engine::Text* count = ItemCount.Get()) count->SetText(detail.CountText);
    if (Engine::Text* level = ItemLevel.Get()) level->SetText(detail.LevelText);
    if (Engine::Text* needs = LevelUpNeeds.Get()) needs->SetText(detail.PriceText);
    if (Engine::Text* values = Values.Get()) values->SetText(detail.ValueText);
    if (Engine::Text* description = Description.Get()) description->SetText(detail.Description);
    if (Engine::Image* bar = Bar.Get()) bar->FillAmount = detail.Bar;
    if (Engine::Text* text = BarText.Get()) text->SetText(detail.BarText);
    const auto show = [](const Engine::Ref<Engine::GameObject>& object, bool shown) {
        if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
    };
    // Level-up and shop share one place, and so do equip and release. DetailOf never sets both
    // flags of a pair, which keeps the buttons from overlapping.
    show(LevelUpButton, detail.LevelUpShown);
    show(GoToShopButton, detail.GoToShopShown);
    show(EquipButton, detail.EquipShown);
    show(ReleaseButton, detail.ReleaseShown);
}

}  // namespace Quorvel
