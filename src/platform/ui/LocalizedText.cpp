/*
 * Connects one term to the text component on the same object. While enabled it listens for
 * language changes, and Refresh looks the term up again and writes the result; enabling also
 * refreshes, which picks up changes made while it was disabled.
 */
#include "platform/ui/LocalizedText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace Quorvel::Engine {

Localization* LocalizedText::Locale() const {
    UISystem* ui = UISystem::Of(Owner().GetScene().GetRuntime());
    return ui ? &ui->Locale() : nullptr;
}

void LocalizedText::SetTerm(std::string value) {
    term = std::move(value);
    // When inactive, the term is only stored, and OnEnable shows it later.
    if (IsActiveAndEnabled()) Refresh();
}

void LocalizedText::Refresh() {
    Text* text = GetComponent<Text>();
    // Text takes precedence when both components are present.
    TextRenderer* worldText = text ? nullptr : GetComponent<TextRenderer>();
    if (!text && !worldText) {
        Log::Error("UI", "LocalizedText on '{}' has no Text to write term \"{}\" into", Owner().Name(), term);
        return;
    }
    Localization* locale = Locale();
    if (!locale) return;
    if (text)
        text->SetText(locale->Get(term));
    else
        worldText->SetText(locale->Get(term));
}

void LocalizedText::OnEnable() {
    if (Localization* locale = Locale()) {
        // The listener is registered under this, the key OnDisable uses to remove it before the
        // captured pointer can go stale.
        locale->OnLanguageChanged.AddListener(this, [this](const std::string&) { Refresh(); });
        subscribed = locale;
    }
    Refresh();
}

void LocalizedText::OnDisable() {
    if (subscribed) subscribed->OnLanguageChanged.RemoveListeners(this);
    subscribed = nullptr;
}

}  // namespace Quorvel::Engine
