#pragma once
// The coin count of the running bonus game, shown at the top of its view as
// "collected / MaxEarnings".

#include <string>

#include "bonus/BonusGameManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/TextRenderer.h"

namespace Quorvel {

class BonusEarningsCounter final : public Engine::Component {
public:
    Engine::Ref<BonusGameManager> Manager;
    Engine::Ref<Engine::TextRenderer> Label;

    void LateUpdate() override {
        const BonusGameManager* manager = Manager.Get();
        Engine::TextRenderer* label = Label.Get();
        if (!manager || !label) return;
        const int shown = manager->Earnings();
        if (shown == lastShown) return;
        lastShown = shown;
        label->SetText(std::to_string(shown) + " / " + std::to_string(manager->MaxEarnings));
    }

private:
    int lastShown = -1;
};

}  // namespace Quorvel
