#pragma once
// What the lobby needs from screens and controllers that are assembled after
// it: the run mode flag of the play controller, the time-attack toggle and
// record display, and the quest and rank-pass buttons. Each hook has a safe
// default; the owner sets it when it is created and puts the default back when
// it goes (tests use RestoreDefaults).

#include <functional>

#include "types/EChapter.h"

namespace Quorvel {

struct LobbyHooks {
    /// The play controller's time-attack flag (read and written by the lobby).
    /// Default: a flag kept here, so the mode still carries into the run.
    static inline std::function<bool()> IsTimeAttackMode;
    static inline std::function<void(bool)> SetTimeAttackMode;

    /// The time-attack toggle: refresh its look for the current mode.
    static inline std::function<void()> UpdateMode;
    /// The time-attack toggle: shown for a cleared chapter other than the tutorial.
    static inline std::function<void(EChapter)> SetupMode;
    /// The record line under the selector: the normal high score, or a chapter's best attack time.
    static inline std::function<void()> ShowNormalModeAndRecord;
    static inline std::function<void(EChapter)> ShowTimeAttackModeAndRecord;
    /// Quest mission button and rank-pass button refresh on every lobby set-up.
    static inline std::function<void()> UpdateMissionButton;
    static inline std::function<void()> UpdateRankPass;

    static bool CallIsTimeAttackMode() { return IsTimeAttackMode ? IsTimeAttackMode() : fallbackTimeAttack; }
    static void CallSetTimeAttackMode(bool value) {
        if (SetTimeAttackMode)
            SetTimeAttackMode(value);
        else
            fallbackTimeAttack = value;
    }
    static void CallUpdateMode() {
        if (UpdateMode) UpdateMode();
    }
    static void CallSetupMode(EChapter chapter) {
        if (SetupMode) SetupMode(chapter);
    }
    static void CallShowNormalModeAndRecord() {
        if (ShowNormalModeAndRecord) ShowNormalModeAndRecord();
    }
    static void CallShowTimeAttackModeAndRecord(EChapter chapter) {
        if (ShowTimeAttackModeAndRecord) ShowTimeAttackModeAndRecord(chapter);
    }
    static void CallUpdateMissionButton() {
        if (UpdateMissionButton) UpdateMissionButton();
    }
    static void CallUpdateRankPass() {
        if (UpdateRankPass) UpdateRankPass();
    }

    static void RestoreDefaults() {
        IsTimeAttackMode = nullptr;
        SetTimeAttackMode = nullptr;
        UpdateMode = nullptr;
        SetupMode = nullptr;
        ShowNormalModeAndRecord = nullptr;
        ShowTimeAttackModeAndRecord = nullptr;
        UpdateMissionButton = nullptr;
        UpdateRankPass = nullptr;
        fallbackTimeAttack = false;
    }

private:
    static inline bool fallbackTimeAttack = false;
};

}  // namespace Quorvel
