/*
 * Draws the time-attack toggle and record line and keeps the running attack time. The display
 * methods read the mode or the stored records when called and write them to the widgets, so they
 * have to be called again after a change. The clock works by event: each reported span is added to
 * AttackTime and the text is redrawn. Unset widget references are skipped.
 */
#include "play/TimeAttackManager.h"

#include "data/PlayDataManager.h"
#include "data/RecordManager.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "framework/TextFormats.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "play/ResultHooks.h"

namespace Quorvel {

void TimeAttackManager::Awake() {
    // A second instance leaves here unsubscribed, so its own AttackTime does not grow.
    if (!ClaimInstance(this)) return;
    Events().QV.AddTimeOnAttackMode.AddListener(this, &TimeAttackManager::OnAddTime);
}

void TimeAttackManager::OnDestroy() {
    Events().QV.AddTimeOnAttackMode.RemoveListener(this, &TimeAttackManager::OnAddTime);
}

void TimeAttackManager::SetupMode(EChapter chapter) {
    Engine::Button* toggle = ToggleButton.Get();
    if (!toggle) return;
    // Switches the button's whole object on or off, so the toggle disappears rather than being
    // greyed out.
    toggle->Owner().SetActive(chapter != EChapter::Chapter0 && RecordManager::IsChapterCleared(chapter));
}

void TimeAttackManager::UpdateMode() {
    // Reads the run's flag directly, so the flag has to be set before this call for the new look
    // to appear.
    const bool timeAttack = ResultHooks::IsTimeAttackMode();
    Apply(ModeBack, timeAttack ? TimeAttackModeBackSprite : NormalModeBackSprite);
    Apply(ToggleButtonImage, timeAttack ? TimeAttackModeToggleSprite : NormalModeToggleSprite);
    if (Engine::Image* dot = ToggleDot.Get()) {
        // A y scale of -1 mirrors the dot vertically in normal mode, so one sprite serves both
        // positions.
        dot->GetTransform().SetLocalScale({1.0f, timeAttack ? 1.0f : -1.0f, 1.0f});
        dot->Tint = timeAttack ? TimeAttackDotColor : NormalDotColor;
    }
}

void TimeAttackManager::Apply(const Engine::Ref<Engine::Image>& image, const ModeLook& look) {
    if (Engine::Image* target = image.Get()) {
        target->Sprite = look.Sprite;
        target->Tint = look.Tint;
    }
}

void TimeAttackManager::ShowNormalModeAndRecord() {
    if (Engine::LocalizedText* mode = ModeText.Get()) mode->SetTerm("MODE_NORMAL");
    if (Engine::Text* best = BestScoreText.Get())
        best->SetText(TextFormats::ToGroupedNumber(PlayDataManager::GetHighScore()));
}

void TimeAttackManager::ShowTimeAttackModeAndRecord(EChapter chapter) {
    if (Engine::LocalizedText* mode = ModeText.Get()) mode->SetTerm("MODE_TIMEATTACK");
    if (Engine::Text* best = BestScoreText.Get())
        best->SetText(TextFormats::ToTimerString(PlayDataManager::GetBestTimeAttack(chapter)));
}

void TimeAttackManager::ResetTime() {
    // AttackTime carries over until this is called, so a new run has to call it before its first
    // span arrives.
    AttackTime = Engine::TimeSpan::Zero();
    RefreshClock();
}

void TimeAttackManager::OnAddTime(Engine::TimeSpan span) {
    // The sum is kept even when TimeText is unset; only the drawing is skipped.
    AttackTime += span;
    RefreshClock();
}

void TimeAttackManager::RefreshClock() {
    if (Engine::Text* clock = TimeText.Get()) clock->SetText(TextFormats::ToTimerString(AttackTime));
}

}  // namespace Quorvel
