#pragma once
// The looks of the item detail popup: the grade cube and frames in the
// grade's colour, the item's icon and name, its level and spare copies, the
// bar of copies towards the next level, what the next level costs and gives,
// and the description with the item's value filled in.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "types/EItem.h"

namespace Quorvel::Engine {
class Image;
class Text;
class LocalizedText;
}  // namespace Quorvel::Engine

namespace Quorvel {

struct ItemDetailState;

class ItemDetailPopupViewer : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Image>> Frames;
    Engine::Ref<Engine::Image> GradeCube;
    Engine::Ref<Engine::Image> ItemIcon;
    Engine::Ref<Engine::LocalizedText> ItemName;
    Engine::Ref<Engine::Text> ItemCount;
    Engine::Ref<Engine::Text> ItemLevel;
    Engine::Ref<Engine::Text> LevelUpNeeds;
    Engine::Ref<Engine::Text> Values;
    Engine::Ref<Engine::Text> Description;
    /// The bar's fill (a filled image) and its text.
    Engine::Ref<Engine::Image> Bar;
    Engine::Ref<Engine::Text> BarText;
    Engine::Ref<Engine::GameObject> LevelUpButton;
    Engine::Ref<Engine::GameObject> GoToShopButton;
    Engine::Ref<Engine::GameObject> EquipButton;
    Engine::Ref<Engine::GameObject> ReleaseButton;

    /// The item's own looks (grade, icon, name), set once per showing.
    void SetupItem(EItem item);
    void ShowValues(const ItemDetailState& detail);
};

}  // namespace Quorvel
