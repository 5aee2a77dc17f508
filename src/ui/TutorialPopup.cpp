/*
 * ShowPage does the main work: Setup and the next button set slideIndex and call it, and it finds
 * the page, fills in the widgets and restarts the strip routine. OnEnable and OnDisable bracket
 * the showing flag and the slow time scale, so both are undone however the popup gets disabled.
 */
#include "ui/TutorialPopup.h"

#include <cmath>

#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "framework/TimeScaleManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "state/GameState.h"
#include "ui/TutorialPopupState.h"

namespace Quorvel {

void TutorialPopup::Initialize() {
    if (Engine::Button* next = NextButton.Get()) next->OnClick.AddListener(this, &TutorialPopup::OnClickNext);
    if (Engine::Button* end = EndButton.Get()) end->OnClick.AddListener(this, &TutorialPopup::OnClickEnd);
}

void TutorialPopup::OnEnable() {
    PopupParent::OnEnable();
    SetShowing(true);
    TimeScaleManager::SetTutoPopupSlow();
}

void TutorialPopup::OnDisable() {
    StopRoutine(slideshowing);
    SetShowing(false);
    TimeScaleManager::ResetTutoPopupSlow();
    PopupParent::OnDisable();
}

void TutorialPopup::Setup() {
    slideIndex = 0;
    ShowPage();
}

void TutorialPopup::OnClickNext() {
    ++slideIndex;
    ShowPage();
}

void TutorialPopup::OnClickEnd() {
    // The finish is reported before closing begins.
    Events().QV.OnFinishTutorialPopup.Invoke(TutorialPopupIndex);
    Close();
}

void TutorialPopup::ShowPage() {
    // The old page's routine must end first, or it would go on writing its own frame width into
    // the new picture's uv.
    StopRoutine(slideshowing);
    const TutorialSlideshowData* page = nullptr;
    for (const TutorialSlideshowData& data : SlideData) {
        // Pages are matched by Index, not by position, so SlideData may be in any order; with
        // duplicates the first wins.
        if (data.Index == slideIndex) {
            page = &data;
            break;
        }
    }
    if (!page) {
        Engine::Log::Error("Popup", "tutorial popup \"{}\" has no page {}; pages must be numbered from 0", PopupName,
                           slideIndex);
        return;
    }
    if (Engine::LocalizedText* guide = GuideMessage.Get()) guide->SetTerm(page->GuideTextKey);
    if (Engine::Image* show = SlideShow.Get()) {
        show->Sprite = page->Texture;
        // A page with one frame keeps this full view; on a longer strip the routine narrows it.
        show->Sprite.uv = {0.0f, 0.0f, 1.0f, 1.0f};
    }
    if (Engine::Button* next = NextButton.Get()) next->Owner().SetActive(!page->IsLast);
    if (Engine::Button* end = EndButton.Get()) end->Owner().SetActive(page->IsLast);
    for (std::size_t i = 0; i < Dots.size(); ++i) {
        Engine::Image* dot = Dots[i].Get();
        if (!dot) continue;
        // Spare dots are hidden: three pages with five dots leave the last two off.
        dot->Owner().SetActive(i < SlideData.size());
        dot->Tint = static_cast<int>(i) == page->Index ? ActiveDotColor : Engine::Color::Black();
    }
    if (page->SlideCount > 1 && Owner().ActiveInHierarchy()) {
        slideshowing = StartRoutine(StripAnimation(page->SlideCount, page->SlideInterval));
    }
}

Engine::Routine TutorialPopup::StripAnimation(int slideCount, float interval) {
    const float w = 1.0f / static_cast<float>(slideCount);
    float x = 0.0f;
    while (true) {
        if (Engine::Image* show = SlideShow.Get()) show->Sprite.uv = {x, 0.0f, w, 1.0f};
        co_await Engine::Wait::RealSeconds(interval);
        x += w;
        // With four frames x runs 0, 0.25, 0.5, 0.75 and wraps at 1. Repeated adding of widths
        // such as 1/3 can land just short of 1, and the tolerance stops that from showing an extra
        // frame at the strip's edge.
        if (std::abs(x - 1.0f) < 1e-3f || x > 1.0f) x = 0.0f;
    }
}

TutorialPopupState& TutorialPopup::State() {
    return CurrentPart<TutorialPopupState>();
}

}  // namespace Quorvel
