#pragma once
// Shared behaviour of the music and effects switch buttons. A settings screen
// holds two buttons per switch: "on" (AsMute false) and "off" (AsMute true).
// Clicking one raises the switch's mute event with AsMute; the icon is lit
// (white) when AsMute matches the current state and grey otherwise, refreshed
// when the button is enabled and on every event of its switch.

#include "events/EventTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Quorvel {

class MuteSwitchButton : public Engine::Component {
public:
    static constexpr Engine::Color LitColor = Engine::Color::White();
    static constexpr Engine::Color DimColor{0.5f, 0.5f, 0.5f, 1.0f};

    Engine::Ref<Engine::Image> Icon;
    bool AsMute = false;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    /// Tints a settings choice's face: lit for the stored choice, dimmed for the others.
    static void Light(const Engine::Ref<Engine::Button>& choice, bool lit);

    /// True when this button shows the current state.
    bool IsLit() const { return lit; }

    /// Lights (or dims) a choice button of a settings row the way these switches are lit.
    static void LightChoice(const Engine::Ref<Engine::Button>& choice, bool lit) {
        Engine::Button* b = choice.Get();
        if (auto* face = b ? dynamic_cast<Engine::Image*>(b->TargetGraphic.Get()) : nullptr)
            face->Tint = lit ? LitColor : DimColor;
    }

protected:
    virtual BoolEvent& SwitchEvent() const = 0;
    virtual bool CurrentlyMuted() const = 0;

private:
    void Refresh(bool muted);
    Engine::Button* GetButton();
    Engine::Ref<Engine::Button> button;  // looked up on first use
    bool lit = false;
};

}  // namespace Quorvel
