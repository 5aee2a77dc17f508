#pragma once
// The result screens' popups are the popup manager's while one is up; without
// it they open as the UI flow's popups.

#include "play/IResultPopups.h"

namespace Quorvel {

class PopupManagerResultPopups final : public IResultPopups {
public:
    void ShowPopup(std::string_view name) override;
};

}  // namespace Quorvel
