#pragma once
// Keeps the Text (or, on a world label, the TextRenderer) on the same object
// showing the translation of Term, and updates it when the language changes.
// Setting Term through SetTerm updates at once.

#include <string>

#include "platform/core/Component.h"

namespace Quorvel::Engine {

class Localization;

class LocalizedText final : public Component {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string term) : term(std::move(term)) {}

    const std::string& Term() const { return term; }
    void SetTerm(std::string value);
    /// Writes the current translation into the Text.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    Localization* Locale() const;
    std::string term;
    Localization* subscribed = nullptr;  // the localization whose event holds our handler
};

}  // namespace Quorvel::Engine
