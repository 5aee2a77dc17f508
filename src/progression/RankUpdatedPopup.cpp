/*
 * Wires the popup's close button and, on setup, shows the current rank with its sound.
 */
#include "progression/RankUpdatedPopup.h"

#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "platform/ui/Text.h"
#include "progression/RankPassManager.h"
#include "progression/RankPassTexts.h"
#include "types/EClip.h"

namespace Quorvel {

void RankUpdatedPopup::Initialize() {
    if (Engine::Button* button = CloseButton.Get()) {
        // Removing this popup's own listener first keeps one click from calling Close twice if
        // Initialize runs again.
        button->OnClick.RemoveListeners(this);
        button->OnClick.AddListener(this, [this] { Close(); });
    }
}

void RankUpdatedPopup::Setup() {
    if (Engine::Text* text = CurrentRank.Get())
        text->SetText(RankPassTexts::RankLabel(RankPassManager::GetCurrentRank()));
    Events().Audio.PlayUI.Invoke(EClip::Event_RankUp);
}

}  // namespace Quorvel
