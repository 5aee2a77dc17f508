#pragma once
// A tutorial slideshow popup: pages with a guide text and an animated strip
// picture, a next button on every page but the last, an end button on the
// last, and one dot per page. Ending reports TutorialPopupIndex through
// QVEvent.OnFinishTutorialPopup (the player data records it) and hides the
// popup. While shown, the game runs at the tutorial slow time scale; the
// strip animation runs on real time, so it keeps its pace regardless.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "ui/PopupParent.h"
#include "ui/TutorialPopupState.h"
#include "ui/TutorialSlideshowData.h"

namespace Quorvel {

class TutorialPopup : public PopupParent {
public:
    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static TutorialPopupState& State();

    int TutorialPopupIndex = 0;
    Engine::Ref<Engine::LocalizedText> GuideMessage;
    Engine::Ref<Engine::Image> SlideShow;
    Engine::Ref<Engine::Button> NextButton;
    Engine::Ref<Engine::Button> EndButton;
    std::vector<Engine::Ref<Engine::Image>> Dots;
    Engine::Color ActiveDotColor = Engine::Color::White();
    std::vector<TutorialSlideshowData> SlideData;

    int SlideIndex() const { return slideIndex; }
    bool ClosesOnBackKey() const override { return false; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Initialize() override;
    void Setup() override;
    /// Each tutorial class keeps its own showing flag.
    virtual void SetShowing(bool showing) { State().IsTutorialPopupShowing = showing; }

private:
    void OnClickNext();
    void OnClickEnd();
    void ShowPage();
    Engine::Routine StripAnimation(int slideCount, float interval);
    int slideIndex = 0;
    Engine::RoutineHandle slideshowing;
};

}  // namespace Quorvel
