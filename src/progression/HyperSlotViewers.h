#pragma once
// The looks of the upgrade screen's rows and cells: each viewer copies its
// element's state onto its texts and images after every frame, so the
// elements keep the rules and the viewers only draw. Icons come from the
// item, grade, ability and currency skins and are dressed on first draw.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/LocalizedText.h"
#include "types/EItem.h"

namespace Quorvel::Engine {
class Text;
class Image;
}  // namespace Quorvel::Engine

namespace Quorvel {

class AbilitySlotElement;
class ItemSlotElement;

class AbilitySlotViewer : public Engine::Component {
public:
    Engine::Ref<AbilitySlotElement> Element;
    Engine::Ref<Engine::Text> Level;
    Engine::Ref<Engine::Text> Current;
    Engine::Ref<Engine::Text> Arrow;
    Engine::Ref<Engine::Text> Next;
    Engine::Ref<Engine::Text> Price;
    /// The level-up button's face, bright when affordable.
    Engine::Ref<Engine::Image> ButtonFace;
    /// The glow sweeping over the row after a level-up.
    Engine::Ref<Engine::Image> BodyGlow;
    /// The ability's icon (tinted with its skin's icon colour) and the price's currency icon.
    Engine::Ref<Engine::Image> AbilityIcon;
    Engine::Ref<Engine::Image> CurrencyIcon;
    Engine::Color FrameColor = Engine::Color::White();
    Engine::Color DisableTextColor{0.5f, 0.5f, 0.55f, 1.0f};
    float BodyEffectDuration = 1.0f;

    void LateUpdate() override;

private:
    void DressIcons(const AbilitySlotElement& element);
    bool iconDressed = false;
    int glowsSeen = 0;
    float glowTime = -1.0f;
};

class ItemSlotViewer : public Engine::Component {
public:
    Engine::Ref<ItemSlotElement> Element;
    Engine::Ref<Engine::Image> Icon;
    /// The grade's badge in the cell's corner, tinted with the grade colour.
    Engine::Ref<Engine::Image> Grade;
    Engine::Ref<Engine::Image> Frame;
    Engine::Ref<Engine::Image> Progress;
    Engine::Ref<Engine::Text> Level;
    Engine::Ref<Engine::Text> Counter;
    Engine::Ref<Engine::GameObject> EquipFrame;
    /// The equip button's caption: "equip", or "release" on the equipped item.
    Engine::Ref<Engine::LocalizedText> EquipCaption;
    Engine::Ref<Engine::GameObject> IssueBadge;
    Engine::Ref<Engine::GameObject> Selector;
    Engine::Color GradeColor = Engine::Color::White();

    void LateUpdate() override;

private:
    void DressIcons(EItem item);
    bool iconDressed = false;
};

}  // namespace Quorvel
