#pragma once
// Settings: the language (English or Korean) and the music and effects
// switches (their own buttons raise AudioEvent.SetBGMMute / SetSFXMute). The
// button of the current language is lit, the other dimmed.

#include <string_view>

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/PopupParent.h"

namespace Quorvel {

class SettingsPopup : public PopupParent {
public:
    static constexpr Engine::Color LitColor = Engine::Color::White();
    static constexpr Engine::Color DimColor{0.3f, 0.3f, 0.3f, 1.0f};
    static constexpr std::string_view EnglishCode = "en";
    static constexpr std::string_view KoreanCode = "ko";

    Engine::Ref<Engine::Button> EnglishButton;
    Engine::Ref<Engine::Button> KoreanButton;
    Engine::Ref<Engine::Button> CloseButton;

    void SetEnglish();
    void SetKorean();
    /// Lights the button of the current language.
    void UpdateButtons();

protected:
    void Initialize() override;
    void Setup() override;

private:
    void OnClickClose() { Close(); }
    static Engine::Image* ImageOf(const Engine::Ref<Engine::Button>& button);
};

}  // namespace Quorvel
