#include "play/HeartCounterController.h"

#include <algorithm>
#include <string>

#include "events/QVEvent.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGrayscale.h"

namespace Quorvel {

void HeartCounterController::Awake() {
    QVEvent::DecreaseHeartItemRestCount.AddListener(this, &HeartCounterController::OnDecrease);
}

void HeartCounterController::OnDestroy() {
    QVEvent::DecreaseHeartItemRestCount.RemoveListener(this, &HeartCounterController::OnDecrease);
}

void HeartCounterController::Setup(int counter) {
    Used = false;
    Work = false;
    rest = counter;
    if (Engine::UIGrayscale* icon = Icon.Get()) icon->Factor = 1.0f;
    if (Engine::Text* text = Counter.Get()) text->SetText(std::to_string(rest));
}

void HeartCounterController::OnDecrease() {
    if (Work) return;
    rest = std::max(rest - 1, 0);
    if (Engine::Text* text = Counter.Get()) text->SetText(std::to_string(rest));
    if (rest > 0) return;
    Work = true;
    if (Engine::UIGrayscale* icon = Icon.Get()) icon->Factor = 0.0f;
    if (Engine::Text* text = Counter.Get()) text->SetText("");
}

}  // namespace Quorvel
