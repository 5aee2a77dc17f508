/*
 * Copies a row's state into the UI parts of one quest row. Both Show overloads share ShowClaim; a
 * quest brings its fill and counter text ready-made, while the all-clear row has them worked out
 * by ShowProgress. Each Ref is tested before use, so a row may lack parts.
 */
#include "progression/SubQuestViewer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "progression/QuestManager.h"

namespace Quorvel {

void SubQuestViewer::Show(const SubQuestRowState& row, const std::string& descriptionKey) {
    if (Engine::LocalizedText* text = Description.Get()) text->SetTerm(descriptionKey);
    if (Engine::Image* frame = Frame.Get()) frame->Tint = row.FrameColor;
    if (Engine::Image* icon = Icon.Get()) icon->Tint = row.BarColor;
    ShowClaim(row.ClaimShown, row.ButtonColor, row.GiftColor);
    if (Engine::Image* bar = Bar.Get()) {
        bar->FillAmount = row.Progress;
        bar->Tint = row.BarColor;
    }
    if (Engine::Text* counter = Counter.Get()) counter->SetText(row.CounterText);
}

void SubQuestViewer::Show(const AllClearRowState& row, Engine::Color frameColor, Engine::Color barColor) {
    if (Engine::Image* frame = Frame.Get()) frame->Tint = frameColor;
    ShowClaim(row.ClaimShown, row.ButtonColor, row.GiftColor);
    // The all-clear row counts to a fixed 3: with 2 rewarded, the bar is two thirds full and the
    // counter reads "( 2 / 3 )".
    ShowProgress(row.Rewarded, 3, barColor);
}

void SubQuestViewer::ShowClaim(bool claimShown, Engine::Color button, Engine::Color gift) {
    // Reward and Check get opposite states, so they never show together.
    if (Engine::GameObject* reward = Reward.Get()) reward->SetActive(claimShown);
    if (Engine::GameObject* check = Check.Get()) check->SetActive(!claimShown);
    if (Engine::Image* face = ButtonFrame.Get()) face->Tint = button;
    if (Engine::Image* image = Gift.Get()) image->Tint = gift;
}

void SubQuestViewer::ShowProgress(int count, int required, Engine::Color bar) {
    if (Engine::Image* image = Bar.Get()) {
        // The casts avoid an integer division, which would give 0 until the goal is reached.
        image->FillAmount = std::clamp(static_cast<float>(count) / static_cast<float>(required), 0.0f, 1.0f);
        image->Tint = bar;
    }
    if (Engine::Text* counter = Counter.Get())
        counter->SetText("( " + std::to_string(count) + " / " + std::to_string(required) + " )");
}

}  // namespace Quorvel
