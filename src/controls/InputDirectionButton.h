#pragma once
// One of the two buttons choosing the drag direction (pull back to shoot, or
// push to shoot). Its icon is white when it names the current choice, grey
// otherwise; every button repaints when any of them is clicked.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Quorvel {

class InputDirectionButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> Icon;
    /// The direction this button selects: true reversed (slingshot).
    bool Reverse = true;

    static constexpr Engine::Color SelectedColor = Engine::Color::White();
    static constexpr Engine::Color UnselectedColor{0.5f, 0.5f, 0.5f, 1.0f};

    void Awake() override;
    void OnEnable() override { Refresh(); }
    /// Selects this button's direction and tells every button to repaint.
    void Click();
    /// Paints the icon for the current choice.
    void Refresh();

private:
    Engine::Ref<Engine::Button> button;
};

}  // namespace Quorvel
