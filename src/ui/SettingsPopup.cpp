/*
 * Switches the game's language and tints the two language buttons to match. Both handlers set the
 * language in Localization and then call UpdateButtons, which reads the code back, so the tint
 * follows the language in force and not the click. Setup runs the same refresh.
 */
#include "ui/SettingsPopup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Localization.h"

namespace Quorvel {

void SettingsPopup::Initialize() {
    if (Engine::Button* b = EnglishButton.Get()) b->OnClick.AddListener(this, &SettingsPopup::SetEnglish);
    if (Engine::Button* b = KoreanButton.Get()) b->OnClick.AddListener(this, &SettingsPopup::SetKorean);
    if (Engine::Button* b = CloseButton.Get()) b->OnClick.AddListener(this, &SettingsPopup::OnClickClose);
}

void SettingsPopup::Setup() {
    UpdateButtons();
}

void SettingsPopup::SetEnglish() {
    Engine::Localization::Current().SetLanguage(EnglishCode);
    UpdateButtons();
}

void SettingsPopup::SetKorean() {
    Engine::Localization::Current().SetLanguage(KoreanCode);
    UpdateButtons();
}

Engine::Image* SettingsPopup::ImageOf(const Engine::Ref<Engine::Button>& button) {
    Engine::Button* b = button.Get();
    if (!b) return nullptr;
    // The button's face shows the state; the image on its own object otherwise.
    if (auto* face = dynamic_cast<Engine::Image*>(b->TargetGraphic.Get())) return face;
    // Reached when the target graphic is unset or is not an Image; the result may still be null,
    // which UpdateButtons checks.
    return b->Owner().GetComponent<Engine::Image>();
}

void SettingsPopup::UpdateButtons() {
    const std::string& code = Engine::Localization::Current().CurrentLanguage();
    Engine::Image* english = ImageOf(EnglishButton);
    Engine::Image* korean = ImageOf(KoreanButton);
    bool isEnglish = code == EnglishCode || code == "en-US";
    // With a code that is neither English nor Korean, such as "fr", both buttons keep the tints
    // they had.
    if (!isEnglish && code != KoreanCode) {
        Engine::Log::Info("Popup", "Another language is set.");
        return;
    }
    if (english) english->Tint = isEnglish ? LitColor : DimColor;
    if (korean) korean->Tint = isEnglish ? DimColor : LitColor;
}

}  // namespace Quorvel
