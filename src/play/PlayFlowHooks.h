#pragma once
// What the run controller needs from subsystems that arrive after it: popups,
// the time-attack result, the heart and boss read-outs, the lobby's flags,
// the screen fade, the equipped item, the selected ball skin and the stage
// tester's switches. Each hook has a default that keeps a run going without
// that subsystem; the owner sets it when it starts. Tests set them too and
// put the defaults back (RestoreDefaults).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "items/EItemInvoke.h"
#include "types/EChapter.h"
#include "types/EItem.h"

namespace Quorvel::Engine {
class GameObject;
class Transform;
}  // namespace Quorvel::Engine

namespace Quorvel {

struct BallSkinLook;

struct PlayFlowHooks {
    /// Opens a popup by name. Default: nothing.
    static inline std::function<void(const std::string&)> ShowPopup;
    /// Closes a popup by name. Default: nothing.
    static inline std::function<void(const std::string&)> HidePopup;
    /// True while a tutorial popup is open. Default false.
    static inline std::function<bool()> IsTutorialPopupShowing;

    /// The time-attack result: its target chapter, its reset at run start, its success. Default: nothing.
    static inline std::function<void(EChapter)> SetTimeAttackTarget;
    static inline std::function<void()> ResetTimeAttack;
    static inline std::function<void()> SucceedTimeAttack;

    /// Sets up the heart counter with the kills still needed. Default: nothing.
    static inline std::function<void(int)> SetupHeartCounter;
    /// Shows the boss health ratio (0..1). Default: nothing.
    static inline std::function<void(float)> SetBossHP;

    /// The lobby: a chapter cleared in this run, the last tutorial popup, the coming-soon popup. Default: nothing.
    static inline std::function<void(EChapter)> MarkChapterNewlyCleared;
    static inline std::function<void()> RegisterLastTutorialPopup;
    static inline std::function<void()> ShowComingSoonPopup;

    /// Fades the screen in over the given seconds. Default: nothing.
    static inline std::function<void(float)> FadeScreenIn;

    /// Spawns the equipped item's object under the item holder; null when it cannot. Default null.
    static inline std::function<Engine::GameObject*(EItem, Engine::Transform*)> SpawnItem;
    /// Initialises a spawned item (its Init). Default: nothing.
    static inline std::function<void(Engine::GameObject&)> InitItem;
    /// Whether the item has the capability a trigger needs. Default false.
    static inline std::function<bool(Engine::GameObject&, EItemInvoke)> ItemHasCapability;
    /// Runs the item's skill for a trigger. Default: nothing.
    static inline std::function<void(Engine::GameObject&, EItemInvoke)> RunItemSkill;

    /// The selected ball skin's look; null keeps the ball template's own look.
    static inline std::function<std::shared_ptr<const BallSkinLook>()> SelectedBallSkin;

    /// A stage-tester switch by name ("TEST_STAGE", "TEST_NEVER_DIE", ...). Default: every switch off.
    static inline std::function<bool(std::string_view)> TestSwitch;
    /// The stage tester's level for an ability while "TEST_ABILITY" is on. Default 0.
    static inline std::function<int(int)> TestAbilityLevel;
    /// True while the stage editor plays a stage it edits. Default false.
    static inline std::function<bool()> IsStageEditMode;
    /// True while the stage tester's test mode is on (needed for "TEST_STAGE"). Default false.
    static inline std::function<bool()> IsTestMode;
    /// Builds the stage tester's stage. Default: nothing.
    static inline std::function<void()> BuildTestStage;

    static void CallShowPopup(const std::string& name) {
        if (ShowPopup) ShowPopup(name);
    }
    static void CallHidePopup(const std::string& name) {
        if (HidePopup) HidePopup(name);
    }
    static bool CallIsTutorialPopupShowing() { return IsTutorialPopupShowing ? IsTutorialPopupShowing() : false; }
    static bool CallTestSwitch(std::string_view name) { return TestSwitch ? TestSwitch(name) : false; }
    static bool CallIsStageEditMode() { return IsStageEditMode ? IsStageEditMode() : false; }
    static bool CallIsTestMode() { return IsTestMode ? IsTestMode() : false; }
    static void CallFadeScreenIn(float seconds) {
        if (FadeScreenIn) FadeScreenIn(seconds);
    }

    static void RestoreDefaults() {
        ShowPopup = nullptr;
        HidePopup = nullptr;
        IsTutorialPopupShowing = nullptr;
        SetTimeAttackTarget = nullptr;
        ResetTimeAttack = nullptr;
        SucceedTimeAttack = nullptr;
        SetupHeartCounter = nullptr;
        SetBossHP = nullptr;
        MarkChapterNewlyCleared = nullptr;
        RegisterLastTutorialPopup = nullptr;
        ShowComingSoonPopup = nullptr;
        FadeScreenIn = nullptr;
        SpawnItem = nullptr;
        InitItem = nullptr;
        ItemHasCapability = nullptr;
        RunItemSkill = nullptr;
        SelectedBallSkin = nullptr;
        TestSwitch = nullptr;
        TestAbilityLevel = nullptr;
        IsStageEditMode = nullptr;
        IsTestMode = nullptr;
        BuildTestStage = nullptr;
    }
};

}  // namespace Quorvel
