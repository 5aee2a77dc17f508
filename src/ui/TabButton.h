#pragma once
// An upgrade-screen tab: chosen (destination) it shows in full colour and
// opacity, otherwise grey and half transparent. A click raises
// UIEvent.OnClickUpgradableTabButton with this tab.

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIGrayscale.h"
#include "ui/UITween.h"

namespace Quorvel {

class TabButton final : public UITween {
public:
    Engine::Ref<Engine::UIGrayscale> Grayscale;
    Engine::Ref<Engine::CanvasGroup> Group;

    void Start() override;
    /// What a click does; also callable directly.
    void Click();

protected:
    void UpdateTween(float p) override {
        if (Grayscale) Grayscale->Factor = Engine::Mathf::Lerp(0.5f, 0.0f, p);
        if (Group) Group->Alpha = Engine::Mathf::Lerp(0.5f, 1.0f, p);
    }
};

}  // namespace Quorvel
