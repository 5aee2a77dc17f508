#pragma once
// Answers the result screens and the time-attack pieces need from the run
// controller and the lobby. The run controller sets them when it is created and puts
// the defaults back when it goes; tests set them too and call RestoreDefaults.
// Each default keeps the screens safe with no run controller: no gold bonus,
// no stage cleared, a normal run, and the chapter being played read from the
// stage progression.

#include <functional>
#include <string_view>

#include "play/StageManager.h"
#include "stage/EChapter.h"

namespace Quorvel {

struct ResultHooks {
    /// The run's summed gold-gain ability rate (0.1 pays 10 % more gold).
    static inline std::function<float()> AdditionalGoldEarningRate;
    /// At least one stage was cleared in this run.
    static inline std::function<bool()> ClearLeastOneStage;
    /// Shows a popup by name (the popup manager); default: the UI flow's popup of that name.
    static inline std::function<void(std::string_view)> ShowPopup;
    /// The chapter the run started in.
    static inline std::function<EChapter()> StartChapter;
    /// The run is a time-attack run.
    static inline std::function<bool()> IsTimeAttackMode;
    /// Flips the run mode (the lobby's toggle button).
    static inline std::function<void(bool)> SetTimeAttackMode;
    /// The lobby shows itself in the given mode (true: time attack) and refreshes its background.
    static inline std::function<void(bool)> SetupLobbyMode;

    static float CallAdditionalGoldEarningRate() {
        return AdditionalGoldEarningRate ? AdditionalGoldEarningRate() : 0.0f;
    }
    static bool CallClearLeastOneStage() { return ClearLeastOneStage ? ClearLeastOneStage() : false; }
    static void CallShowPopup(std::string_view name);
    static EChapter CallStartChapter() {
        if (StartChapter) return StartChapter();
        const EChapter chapter = StageManager::StartChapter();
        return chapter == EChapter::Chapter0 ? EChapter::Chapter1 : chapter;
    }
    static bool CallIsTimeAttackMode() { return IsTimeAttackMode ? IsTimeAttackMode() : timeAttackMode; }
    static void CallSetTimeAttackMode(bool on) {
        if (SetTimeAttackMode) {
            SetTimeAttackMode(on);
        } else {
            timeAttackMode = on;
        }
    }
    static void CallSetupLobbyMode(bool timeAttack) {
        if (SetupLobbyMode) SetupLobbyMode(timeAttack);
    }

    static void RestoreDefaults() {
        AdditionalGoldEarningRate = nullptr;
        ClearLeastOneStage = nullptr;
        ShowPopup = nullptr;
        StartChapter = nullptr;
        IsTimeAttackMode = nullptr;
        SetTimeAttackMode = nullptr;
        SetupLobbyMode = nullptr;
        timeAttackMode = false;
    }

private:
    // The mode flag kept here until the run controller answers for it.
    static inline bool timeAttackMode = false;
};

}  // namespace Quorvel
