#pragma once
// Tells the lobby to show the rank-updated popup on its next show. The lobby
// installs it while it lives; this base tells nobody.

namespace Quorvel {

class IRankNotice {
public:
    virtual ~IRankNotice() = default;
    virtual void ShowRankUpdated() {}
};

}  // namespace Quorvel
