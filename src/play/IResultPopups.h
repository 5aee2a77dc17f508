#pragma once
// The popups the result screens open (the no-more-ads toast). The screens'
// popup manager implements it; this base opens the UI flow's popup of that
// name, and logs a warning where there is no UI.

#include <string_view>

namespace Quorvel {

class IResultPopups {
public:
    virtual ~IResultPopups() = default;
    virtual void ShowPopup(std::string_view name);
};

}  // namespace Quorvel
