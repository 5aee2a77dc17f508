#include "progression/HyperSlotViewers.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/AbilitySlotElement.h"
#include "progression/ItemSlotElement.h"

namespace Quorvel {

namespace {
void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) t->SetText(value);
}
}  // namespace

void AbilitySlotViewer::LateUpdate() {
    const AbilitySlotElement* element = Element.Get();
    if (!element) return;
    const AbilityRowState& row = element->Row;
    SetText(Level, "LV " + row.LevelText);
    SetText(Current, row.Current);
    SetText(Next, row.Next);
    if (Engine::Text* arrow = Arrow.Get()) arrow->Owner().SetActive(row.ArrowShown);
    if (Engine::Text* price = Price.Get()) {
        price->Owner().SetActive(row.PriceShown);
        price->SetText(row.PriceText);
        price->Tint = row.ButtonOn ? FrameColor : DisableTextColor;
    }
    if (Engine::Image* face = ButtonFace.Get()) face->Tint = row.ButtonOn ? FrameColor : DisableTextColor;

    // The glow fades over the row once per level-up.
    if (element->GlowPlays != glowsSeen) {
        glowsSeen = element->GlowPlays;
        glowTime = 0.0f;
    }
    if (Engine::Image* glow = BodyGlow.Get()) {
        if (glowTime < 0.0f) {
            glow->Owner().SetActive(false);
            return;
        }
        glowTime += Engine::Time::DeltaTime();
        const float f = std::clamp(glowTime / std::max(0.01f, BodyEffectDuration), 0.0f, 1.0f);
        glow->Owner().SetActive(f < 1.0f);
        glow->Tint = {FrameColor.r, FrameColor.g, FrameColor.b, 0.6f * (1.0f - f)};
        if (f >= 1.0f) glowTime = -1.0f;
    }
}

void ItemSlotViewer::LateUpdate() {
    const ItemSlotElement* element = Element.Get();
    if (!element) return;
    const ItemCellState& cell = element->Cell;
    if (Engine::Image* icon = Icon.Get()) {
        icon->Tint = {GradeColor.r * cell.IconColor.r, GradeColor.g * cell.IconColor.g, GradeColor.b * cell.IconColor.b,
                      cell.IconColor.a};
    }
    if (Engine::Image* progress = Progress.Get()) progress->FillAmount = std::clamp(cell.Progress, 0.0f, 1.0f);
    SetText(Level, cell.LevelText);
    SetText(Counter, cell.CounterText);
    if (Engine::GameObject* frame = EquipFrame.Get()) frame->SetActive(cell.EquipFrameShown);
    if (Engine::GameObject* badge = IssueBadge.Get()) badge->SetActive(cell.IssueBadgeShown);
    if (Engine::GameObject* selector = Selector.Get()) selector->SetActive(cell.Selected);
    if (Engine::Image* frame = Frame.Get()) frame->Tint = cell.Selected ? Engine::Color::White() : GradeColor;
}

}  // namespace Quorvel
