#include "progression/RankPassButtonElement.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/RankPassManager.h"
#include "progression/RankPassTexts.h"
#include "ui/PopupManager.h"

namespace Quorvel {

void RankPassButtonElement::Start() {
    started = true;
    // The rank pass belongs to the progression object, which may wake after the lobby's views.
    if (RankPassManager* pass = RankPassManager::Instance())
        pass->OnLooksChanged.AddListener(this, [this] { Apply(); });
    Apply();
}

void RankPassButtonElement::OnEnable() {
    if (started) Apply();
}

void RankPassButtonElement::OnDestroy() {
    if (RankPassManager* pass = RankPassManager::Instance()) pass->OnLooksChanged.RemoveListeners(this);
}

void RankPassButtonElement::OnClick() {
    PopupManager::ShowPopup(RankPassManager::DetailPopupName);
}

void RankPassButtonElement::Apply() {
    const RankPassManager* pass = RankPassManager::Instance();
    const RankPassButtonState look = pass ? pass->LobbyButton : RankPassButtonState{};
    if (Engine::GameObject* plate = Plate.Get()) plate->SetActive(look.PlateShown);
    if (Engine::GameObject* badge = IssueBadge.Get()) badge->SetActive(look.PlateShown);
    if (Engine::GameObject* display = Display.Get()) display->SetActive(!look.PlateShown);
    if (Engine::Text* text = CurrentRank.Get()) text->SetText(RankPassTexts::RankLabel(look.CurrentRank));
    // Past the last order there is nothing further to reach: the bar stays full and names no next rank.
    if (Engine::Text* text = NextTargetRank.Get())
        text->SetText(look.NextTargetRank ? RankPassTexts::NextRankLabel(*look.NextTargetRank)
                                          : RankPassTexts::Translate("RANKPASS_ALL_OPEN"));
    if (Engine::Image* bar = Bar.Get()) bar->FillAmount = look.Progress;
}

}  // namespace Quorvel
