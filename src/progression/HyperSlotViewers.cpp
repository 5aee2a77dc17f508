/*
 * Copies the state of ability rows and item cells onto their images and texts in LateUpdate. Each
 * viewer reads its element through a reference and does nothing once that is gone. Icons and grade
 * colours are fixed once, on the first draw, while texts, tints and visibility are written again
 * every frame. The widgets are optional: a reference left empty is skipped. Data flows one way,
 * from element to viewer, and the level-up glow is triggered by a counter rather than a call.
 */
#include "progression/HyperSlotViewers.h"

#include <algorithm>

#include "content/CurrencySkinLibrary.h"
#include "content/Library.h"
#include "fx/IconPainter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/AbilitySlotElement.h"
#include "progression/AbilitySlotSkinLibrary.h"
#include "progression/ItemSkinLibrary.h"
#include "progression/ItemSlotElement.h"

namespace Quorvel {

namespace {
void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) t->SetText(value);
}

// Shows the painted icon `name` on `image` in normal blending: the icons carry dark fills
// that additive blending would drop.
void ShowIcon(Engine::Image& image, const std::string& name) {
    image.Sprite = IconPainter::Sprite(name);
    image.PreserveAspect = true;
    image.Blend = Engine::BlendMode::Alpha;
}

const CurrencySkinData* CurrencySkinOf(EPayment payment) {
    return Library::Has<CurrencySkinLibrary>() ? Library::CurrencySkin().Get(payment) : nullptr;
}
}  // namespace

void AbilitySlotViewer::DressIcons(const AbilitySlotElement& element) {
    if (iconDressed) return;
    // Marked before the lookup, so there is a single attempt: the skin library has to be in place
    // by the first draw, or the placeholder stays.
    iconDressed = true;
    const AbilitySlotSkinData* skin =
        Library::Has<AbilitySlotSkinLibrary>() ? Library::AbilitySlotSkin().Get(element.Ability) : nullptr;
    if (Engine::Image* icon = AbilityIcon.Get(); icon && skin) {
        ShowIcon(*icon, skin->AbilityIcon);
        icon->Tint = skin->IconColor;
    }
}

void AbilitySlotViewer::LateUpdate() {
    const AbilitySlotElement* element = Element.Get();
    if (!element) return;
    const AbilityRowState& row = element->Row;
    DressIcons(*element);
    const CurrencySkinData* currency = CurrencySkinOf(row.Currency);
    if (Engine::Image* icon = CurrencyIcon.Get()) {
        // Needs the row's consent, a currency skin and a non-empty icon name; the null check comes
        // first because the name is read through the pointer.
        const bool shown = row.CurrencyIconShown && currency && !currency->PriceIcon.empty();
        icon->Owner().SetActive(shown);
        if (shown) {
            ShowIcon(*icon, currency->PriceIcon);
            icon->Tint = row.ButtonOn ? Engine::Color::White() : Engine::Color(0.6f, 0.6f, 0.65f, 0.8f);
        }
    }
    SetText(Level, "Lv." + row.LevelText);
    SetText(Current, row.Current);
    SetText(Next, row.Next);
    if (Engine::Text* arrow = Arrow.Get()) arrow->Owner().SetActive(row.ArrowShown);
    if (Engine::Text* price = Price.Get()) {
        price->Owner().SetActive(row.PriceShown);
        price->SetText(row.PriceText);
        // The disabled colour wins over everything; otherwise the currency's own text colour
        // applies, with the row's accent as the fallback when no currency skin exists.
        price->Tint = !row.ButtonOn ? DisableTextColor : currency ? currency->TextColor : FrameColor;
    }
    if (Engine::Image* face = ButtonFace.Get()) face->Tint = row.ButtonOn ? FrameColor : DisableTextColor;

    // The glow fades over the row once per level-up.
    if (element->GlowPlays != glowsSeen) {
        glowsSeen = element->GlowPlays;
        glowTime = 0.0f;
    }
    if (Engine::Image* glow = BodyGlow.Get()) {
        // A negative time means no glow is running. The return ends the whole method, so drawing
        // that must happen every frame belongs above this block.
        if (glowTime < 0.0f) {
            glow->Owner().SetActive(false);
            return;
        }
        glowTime += Engine::Time::DeltaTime();
        // The lower bound avoids dividing by zero when the duration is set to 0. With the default
        // of 1 second, f is 0.5 after half a second and the alpha below is 0.6 * 0.5 = 0.3.
        const float f = std::clamp(glowTime / std::max(0.01f, BodyEffectDuration), 0.0f, 1.0f);
        glow->Owner().SetActive(f < 1.0f);
        glow->Tint = {FrameColor.r, FrameColor.g, FrameColor.b, 0.6f * (1.0f - f)};
        // Back to idle, so the next frame takes the early exit above.
        if (f >= 1.0f) glowTime = -1.0f;
    }
}

void ItemSlotViewer::LateUpdate() {
    const ItemSlotElement* element = Element.Get();
    if (!element) return;
    const ItemCellState& cell = element->Cell;
    DressIcons(element->SlotItem);
    // Painted icons carry their own colours; the plain placeholder takes the grade colour.
    if (Engine::Image* icon = Icon.Get()) {
        const Engine::Color base =
            icon->Sprite.shape == Engine::UISprite::Shape::Texture ? Engine::Color::White() : GradeColor;
        // The cell's colour dims the base channel by channel: a base red of 0.8 with a cell red of
        // 0.5 gives 0.4. Alpha comes from the cell alone.
        icon->Tint = {base.r * cell.IconColor.r, base.g * cell.IconColor.g, base.b * cell.IconColor.b,
                      cell.IconColor.a};
    }
    if (Engine::Image* progress = Progress.Get()) progress->FillAmount = std::clamp(cell.Progress, 0.0f, 1.0f);
    SetText(Level, cell.LevelText);
    SetText(Counter, cell.CounterText);
    if (Engine::GameObject* frame = EquipFrame.Get()) frame->SetActive(cell.EquipFrameShown);
    if (Engine::LocalizedText* caption = EquipCaption.Get()) {
        const char* term = cell.ReleaseInFront ? "UPGRADE_RELEASE" : "UPGRADE_EQUIP";
        // Set only on a change, since this runs every frame and the caption rarely differs.
        if (caption->Term() != term) caption->SetTerm(term);
    }
    if (Engine::GameObject* badge = IssueBadge.Get()) badge->SetActive(cell.IssueBadgeShown);
    if (Engine::GameObject* selector = Selector.Get()) selector->SetActive(cell.Selected);
    if (Engine::Image* frame = Frame.Get()) {
        // Only the colour is replaced; the alpha chosen when the frame was built is kept.
        frame->Tint = (cell.Selected ? Engine::Color::White() : GradeColor).WithAlpha(frame->Tint.a);
    }
}

void ItemSlotViewer::DressIcons(EItem item) {
    if (iconDressed) return;
    iconDressed = true;
    const ItemSkinData* skin = Library::Has<ItemSkinLibrary>() ? Library::ItemSkin().Get(item) : nullptr;
    // Without a skin the cell keeps the GradeColor and placeholder images its builder gave it.
    if (!skin) return;
    // The item skin's grade is the one the cell shows: its frame and progress take the grade colour.
    GradeColor = skin->GradeSkin.ProperColor;
    if (Engine::Image* progress = Progress.Get()) progress->Tint = GradeColor.WithAlpha(progress->Tint.a);
    if (Engine::Image* frame = Frame.Get()) {
        // The frame's halo, when it has one, glows in the grade colour too.
        if (Engine::Transform* parent = frame->GetTransform().Parent()) {
            if (Engine::Image* halo = parent->Owner().GetComponent<Engine::Image>())
                halo->Tint = GradeColor.WithAlpha(halo->Tint.a);
        }
    }
    if (Engine::Image* icon = Icon.Get()) ShowIcon(*icon, skin->ItemSprite);
    if (Engine::Image* grade = Grade.Get()) {
        ShowIcon(*grade, skin->GradeSkin.GradeIcon);
        // Tinted after ShowIcon, which sets sprite and blending but leaves the tint alone.
        grade->Tint = skin->GradeSkin.ProperColor;
    }
}

}  // namespace Quorvel
