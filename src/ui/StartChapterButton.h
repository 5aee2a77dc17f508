#pragma once
// One chapter of the lobby's selectors. A click raises
// UIEvent.OnClickStartChapterButton with the chapter; the lobby decides what it
// means. The padlock covers a locked chapter and shakes when a locked chapter
// is pressed; the glow marks the selected chapter.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Button.h"
#include "types/EChapter.h"
#include "ui/PadlockElement.h"

namespace Quorvel {

class StartChapterButton : public Engine::Component {
public:
    static constexpr float ShakeSeconds = 1.0f;
    static constexpr float ShakeDegrees = 10.0f;

    EChapter Chapter = EChapter::Chapter0;
    Engine::Ref<PadlockElement> Padlock;
    /// Padlock tilt over the shake (times 10 degrees), ending at rest.
    Engine::AnimationCurve ShakeCurve{{0.0f, 0.0f},   {0.1f, 1.0f}, {0.25f, -0.9f},  {0.4f, 0.7f},
                                      {0.55f, -0.5f}, {0.7f, 0.3f}, {0.85f, -0.15f}, {1.0f, 0.0f}};
    Engine::Ref<Engine::GameObject> Glow;
    /// The clickable part; the Button on this object when unset.
    Engine::Ref<Engine::Button> ClickTarget;

    void SetOpen();
    void SetClose();
    bool IsLocked() const;
    void SetSelected();
    void SetDeselected();
    bool IsSelected() const;
    /// Shakes the padlock if it is shown; a shake already running starts over.
    void ShakePadLock();
    bool IsShaking() const { return shaking.IsRunning(); }

    void Awake() override;
    void OnDisable() override;

private:
    void OnClick();
    Engine::Routine Shaking();
    Engine::RoutineHandle shaking;
};

}  // namespace Quorvel
