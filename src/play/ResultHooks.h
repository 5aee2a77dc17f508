#pragma once
// What the result screens and the time-attack pieces read of the run and ask
// of the popups. The run's answers come from the run controller's state; the
// popup hook is set by the popup manager's owner and put back when it goes. Tests may set any of them and call
// RestoreDefaults.

#include <functional>
#include <string_view>

#include "types/EChapter.h"

namespace Quorvel {

struct ResultHooks {
    /// Shows a popup by name (the popup manager). Default: the UI flow's popup of that name.
    static inline std::function<void(std::string_view)> ShowPopup;

    /// The run's summed gold-gain ability rate (0.1 pays 10 % more gold).
    static float AdditionalGoldEarningRate();
    /// At least one stage was cleared in this run.
    static bool ClearLeastOneStage();
    /// The chapter the run started in.
    static EChapter StartChapter();
    /// The run mode; kept here while no run controller exists.
    static bool IsTimeAttackMode();
    static void SetTimeAttackMode(bool on);

    static void CallShowPopup(std::string_view name);

    static void RestoreDefaults() {
        ShowPopup = nullptr;
        timeAttackMode = false;
    }

private:
    static inline bool timeAttackMode = false;
};

}  // namespace Quorvel
