#pragma once
// The stage path of the cut scene's progress column: one slot per stage of the
// chapter (boss stages drawn as diamonds), the bar joining them, a bright trail
// over the stages already played, and a scroll that keeps the stage just
// cleared in view in long chapters. All positions are in the path's own units,
// where stage n sits at height n x LocationController::SlotSpacing.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "types/StageForm.h"

namespace Quorvel::Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel {

class CutScenePathLayout : public Engine::Component {
public:
    struct Slot {
        Engine::Ref<Engine::RectTransform> Root;
        Engine::Ref<Engine::Image> Dot;
        Engine::Ref<Engine::Text> Number;
    };
    /// Slot i is stage i + 1.
    std::vector<Slot> Slots;
    Engine::Ref<Engine::RectTransform> Bar;
    Engine::Ref<Engine::RectTransform> BarGlow;
    Engine::Ref<Engine::RectTransform> Trail;
    /// The element that holds the path; moved down to scroll.
    Engine::Ref<Engine::RectTransform> Content;
    /// Stages shown below the one just cleared before the path scrolls.
    int StagesBelowBeforeScroll = 5;

    /// Shows the slots of `from`'s chapter and scrolls to `from`'s stage.
    void Arrange(const StageForm& from, const StageForm& to);

    /// The stage numbers of the chapter's boss stages, in order; empty when the chapter is unknown.
    static std::vector<int> BossStageNumbers(EChapter chapter);
};

}  // namespace Quorvel
