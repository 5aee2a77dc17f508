/*
 * Lays out the cut scene's stage path for one move between stages. Arrange asks BossStageNumbers
 * where the chapter's bosses fall, then decides how many slots to show, styles each one, and sizes
 * the bar, glow and trail to match. It creates nothing: the slots and references must already be
 * filled in, and any that is unset is skipped. A call rewrites visibility, colours, lengths and
 * scroll from its arguments, so it can be repeated for each stage change.
 */
#include "ui/CutScenePathLayout.h"

#include <algorithm>

#include "content/Library.h"
#include "fx/ViewBuilderKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Localization.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "play/LocationController.h"
#include "stage/ChapterStageDataLibrary.h"

namespace Quorvel {

namespace {

namespace Palette = ViewBuilderKit::Palette;
using ViewBuilderKit::WithAlpha;

constexpr float Spacing = LocationController::SlotSpacing;

// The localized term is used only when a UI system exists and the term is present; otherwise the
// plain English word stands in.
std::string BossLabel() {
    if (Engine::UISystem::Of(Engine::Runtime::Current())) {
        const Engine::Localization& locale = Engine::Localization::Current();
        if (locale.Has("CUTSCENE_BOSS")) return locale.Get("CUTSCENE_BOSS");
    }
    return "BOSS";
}

}  // namespace

// Each block counts as its normal stages plus one closing boss, and the running total is the
// boss's stage number. Blocks with 4 and 5 normal stages give bosses at 5 and 11.
std::vector<int> CutScenePathLayout::BossStageNumbers(EChapter chapter) {
    std::vector<int> bosses;
    if (!Library::Has<ChapterStageDataLibrary>()) return bosses;
    const ChapterStagesData* data = Library::Stages().GetChapter(chapter);
    if (!data) return bosses;
    int number = 0;
    // Blocks are played by index from 0; a missing index ends the chapter.
    for (const StageBlock* block = data->GetBlock(0); block; block = data->NextBlock(block->BlockIndex)) {
        // A shuffled block plays NormalStageCount stages, which can differ from the size of its
        // list.
        const int normal = block->ShuffleStages ? block->NormalStageCount : static_cast<int>(block->Stages.size());
        number += std::max(normal, 0) + 1;
        bosses.push_back(number);
    }
    return bosses;
}

void CutScenePathLayout::Arrange(const StageForm& from, const StageForm& to) {
    const std::vector<int> bosses = BossStageNumbers(from.Chapter);
    const int known = bosses.empty() ? 0 : bosses.back();
    // The path reaches the last known boss, but at least the stage after `from` and the target
    // stage, and never more than the slots that exist. With bosses at 5 and 11 and a move from 3
    // to 4, it shows 11.
    const int last =
        std::clamp(std::max({known, from.StageNumber + 1, to.StageNumber}), 1, static_cast<int>(Slots.size()));
    const auto isBoss = [&](int n) { return std::find(bosses.begin(), bosses.end(), n) != bosses.end(); };
    const std::string bossLabel = BossLabel();

    for (int i = 0; i < static_cast<int>(Slots.size()); ++i) {
        const int n = i + 1;
        const Slot& slot = Slots[i];
        Engine::RectTransform* root = slot.Root.Get();
        if (!root) continue;
        root->Owner().SetActive(n <= last);
        if (n > last) continue;
        const bool boss = isBoss(n);
        const Engine::Color accent = boss ? Palette::Magenta : Palette::Cyan;
        if (Engine::Image* dot = slot.Dot.Get()) {
            dot->Sprite = boss ? Engine::UISprite::Rounded(3.0f) : Engine::UISprite::Circle();
            dot->Rect().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, boss ? 45.0f : 0.0f});
            dot->Rect().SizeDelta = boss ? Engine::Vec2{16.0f, 16.0f} : Engine::Vec2{14.0f, 14.0f};
            // Moving on from stage 5, dots 1 to 5 get the full accent, 6 the text colour, and 7
            // onward a faint accent.
            if (n <= from.StageNumber)
                dot->Tint = accent;
            else if (n == from.StageNumber + 1)
                dot->Tint = Palette::Text;
            else
                dot->Tint = WithAlpha(accent, 0.3f);
        }
        if (Engine::Text* number = slot.Number.Get()) {
            // The marker carries the number of the two stages it moves between.
            number->Owner().SetActive(n != from.StageNumber && n != from.StageNumber + 1);
            number->SetText(boss ? bossLabel : std::to_string(n));
            number->Tint = n <= from.StageNumber + 1 ? WithAlpha(accent, 0.9f) : WithAlpha(Palette::TextDim, 0.45f);
        }
    }

    const float top = static_cast<float>(last) * Spacing;
    if (Engine::RectTransform* bar = Bar.Get()) {
        bar->AnchoredPosition = {LocationController::MarkerX, Spacing};
        // The bar starts at stage 1, not at height 0, so it spans last - 1 steps; with a single
        // stage its length is 0.
        bar->SizeDelta = {bar->SizeDelta.x, std::max(top - Spacing, 0.0f)};
    }
    if (Engine::RectTransform* glow = BarGlow.Get()) {
        glow->AnchoredPosition = {LocationController::MarkerX, Spacing - 10.0f};
        // The glow starts 10 units lower and is 20 longer, so it reaches past both ends of the bar
        // equally.
        glow->SizeDelta = {glow->SizeDelta.x, std::max(top - Spacing, 0.0f) + 20.0f};
    }
    if (Engine::RectTransform* trail = Trail.Get()) {
        // The trail ends at the stage just cleared: stage 5 gives 5 x 60 - 60 = 240 units. At
        // stage 1 or below it is 0 and the trail is switched off.
        const float played = std::max(static_cast<float>(from.StageNumber) * Spacing - Spacing, 0.0f);
        trail->AnchoredPosition = {LocationController::MarkerX, Spacing};
        trail->SizeDelta = {trail->SizeDelta.x, played};
        trail->Owner().SetActive(played > 0.0f);
    }
    if (Engine::RectTransform* content = Content.Get()) {
        const float scale = content->GetTransform().LocalScale().y;
        const int hidden = std::max(from.StageNumber - StagesBelowBeforeScroll, 0);
        // Slot heights are in the path's units but this position is in the parent's, hence the
        // scale. From stage 8 with 5 kept below, 3 stages scroll away: 3 x 60 x 1.75 = 315 down.
        content->AnchoredPosition = {content->AnchoredPosition.x, -static_cast<float>(hidden) * Spacing * scale};
    }
}

}  // namespace Quorvel
