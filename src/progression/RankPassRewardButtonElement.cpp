/*
 * Paints one reward slot from its opened and claimed marks and turns a tap into the click event of
 * its track. RankPassManager listens to both events and decides whether the claim goes through.
 */
#include "progression/RankPassRewardButtonElement.h"

#include "events/GameEvents.h"
#include "events/UIEvent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/RankPassManager.h"

namespace Quorvel {

void RankPassRewardButtonElement::Show(const RankPassRowSlotSetupData& slot) {
    const Engine::Color dimmed{Color.r * 0.5f, Color.g * 0.5f, Color.b * 0.5f, Color.a};
    const Engine::Color look = slot.Rewarded ? dimmed : Color;
    if (Engine::Image* frame = Frame.Get()) frame->Tint = look;
    if (Engine::Text* reward = Reward.Get()) reward->Tint = look;
    // A claimed icon turns plain grey, while the frame and the text keep a half-bright version of
    // the kind's colour.
    if (Engine::Image* icon = Icon.Get()) icon->Tint = slot.Rewarded ? Engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : Color;
    if (Engine::GameObject* check = Check.Get()) check->SetActive(slot.Rewarded);
    if (Engine::GameObject* issue = Issue.Get()) issue->SetActive(!slot.Rewarded && slot.Opened);
}

void RankPassRewardButtonElement::OnClick() {
    // Nothing is checked here, so taps on locked or claimed slots are sent too and ClaimReward
    // refuses them.
    if (Track == ERankPassType::Paid) {
        Events().UI.OnClickRankPassPaidRewardButton.Invoke(Index);
    } else {
        Events().UI.OnClickRankPassFreeRewardButton.Invoke(Index);
    }
}

}  // namespace Quorvel
