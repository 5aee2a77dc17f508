#pragma once
// A button that flips IsOn on each click and shows Checkmark while on.

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace Quorvel::Engine {

class Toggle final : public Button {
public:
    Event<bool> OnValueChanged;
    Ref<GameObject> Checkmark;

    bool IsOn() const { return isOn; }
    /// Changes the state; raises OnValueChanged when it changed and `notify` is true.
    void SetIsOn(bool value, bool notify = true) {
        const bool changed = value != isOn;
        isOn = value;
        if (GameObject* mark = Checkmark.Get()) mark->SetActive(isOn);
        if (changed && notify) OnValueChanged.Invoke(isOn);
    }

    void OnEnable() override {
        if (GameObject* mark = Checkmark.Get()) mark->SetActive(isOn);
    }

protected:
    void Press() override {
        SetIsOn(!isOn);
        Button::Press();
    }

private:
    bool isOn = false;
};

}  // namespace Quorvel::Engine
