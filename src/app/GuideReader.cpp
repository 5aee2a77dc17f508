/*
 * Taps through guides with a small state machine that moves one step per Update: release a pending
 * press, count down the pause, or look for a popup and press its button. A tap thus spans two
 * updates, and no new press starts while one is held.
 */
#include "app/GuideReader.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFlow.h"
#include "ui/TutorialCompletePopup.h"
#include "ui/TutorialPopup.h"

namespace Quorvel::App {
namespace {

// Gives nothing for a button that is absent, hidden, disabled or outside a canvas, which lets the
// caller fall through to the next candidate.
std::optional<Engine::Vec2> ScreenCentre(const Engine::Button* button) {
    if (!button || !button->Owner().ActiveInHierarchy() || !button->IsInteractable()) return std::nullopt;
    const auto* rect = button->Owner().GetComponent<Engine::RectTransform>();
    const auto* canvas = button->Owner().GetComponentInParent<Engine::Canvas>();
    if (!rect || !canvas) return std::nullopt;
    return canvas->CanvasToScreen(rect->CanvasRect().Center());
}

bool Settled(const Engine::UIFlow& flow, const std::string& popup) {
    return flow.IsPopupShown(popup) && !flow.IsTransitioning(popup);
}

}  // namespace

void GuideReader::Update() {
    Engine::Scene& scene = Owner().GetScene();
    Engine::InputSystem* input = Engine::InputSystem::Of(scene.GetRuntime());
    if (!input) return;
    // Releases at the stored point instead of looking the button up again, since the popup may
    // have moved or closed since the press. With a pause of 6, the next look comes on the seventh
    // update after this one.
    if (pressedAt) {
        input->InjectPointer(PointerId, Engine::PointerPhase::Up, *pressedAt);
        pressedAt.reset();
        wait = FramesBetweenTaps;
        return;
    }
    if (wait > 0) {
        --wait;
        return;
    }
    const Engine::UIFlow& flow = Engine::UIFlow::Current();
    std::optional<Engine::Vec2> target;
    // The first settled guide decides: the loop stops there even if neither of its buttons can be
    // pressed yet, and a later update tries again.
    for (TutorialPopup* guide : scene.FindObjectsOfType<TutorialPopup>()) {
        if (!Settled(flow, guide->PopupName)) continue;
        target = ScreenCentre(guide->NextButton.Get());
        if (!target) target = ScreenCentre(guide->EndButton.Get());
        if (target) Read.insert(guide->PopupName);
        break;
    }
    if (!target) {
        for (TutorialCompletePopup* reward : scene.FindObjectsOfType<TutorialCompletePopup>()) {
            if (!Settled(flow, reward->PopupName)) continue;
            target = ScreenCentre(reward->CloseButton.Get());
            if (target) Read.insert(reward->PopupName);
            break;
        }
    }
    if (!target) return;
    pressedAt = target;
    input->InjectPointer(PointerId, Engine::PointerPhase::Down, *target);
}

}  // namespace Quorvel::App
