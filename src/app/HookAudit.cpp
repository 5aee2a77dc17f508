#include "app/HookAudit.h"

#include <array>

#include "ball/BallHooks.h"
#include "ball/InputControllerHooks.h"
#include "ball/Playfield.h"
#include "data/PlayDataHooks.h"
#include "enemies/EnemyHooks.h"
#include "framework/FrameworkHooks.h"
#include "framework/LoadingManager.h"
#include "gimmicks/GimmickHooks.h"
#include "items/ItemHooks.h"
#include "platform/core/Log.h"
#include "platform/ui/UIFlow.h"
#include "play/AddScoreManager.h"
#include "play/PlayFlowHooks.h"
#include "play/PlayManager.h"
#include "play/ResultHooks.h"
#include "play/TimerController.h"
#include "ui/LobbyHooks.h"
#include "ui/PopupHooks.h"

namespace Quorvel::App {
namespace {

#define QUORVEL_HOOK(Holder, Field) \
    AuditedHook { #Holder "::" #Field, [] { return static_cast<bool>(Holder::Field); } }

constexpr std::array Hooks{
    QUORVEL_HOOK(BallHooks, BallSpeedWeight),
    QUORVEL_HOOK(BallHooks, BallScale),
    QUORVEL_HOOK(BallHooks, CatchZoneAdditionalSlowenValue),
    QUORVEL_HOOK(BallHooks, EnemyPartOf),
    QUORVEL_HOOK(BallHooks, DisableAttacker),
    QUORVEL_HOOK(BallHooks, ShowBackBlast),
    QUORVEL_HOOK(BallHooks, ShowChargeNotice),

    QUORVEL_HOOK(InputControllerHooks, HasHyperShot),
    QUORVEL_HOOK(InputControllerHooks, RefillHyper),
    QUORVEL_HOOK(InputControllerHooks, RunTimer),
    QUORVEL_HOOK(InputControllerHooks, SetTimeCalculating),
    QUORVEL_HOOK(InputControllerHooks, AdditionalBallSpeedRate),
    QUORVEL_HOOK(InputControllerHooks, HyperVelocity),
    QUORVEL_HOOK(InputControllerHooks, SetMusicSlow),
    QUORVEL_HOOK(InputControllerHooks, SetupCannon),
    QUORVEL_HOOK(InputControllerHooks, FireCannon),

    QUORVEL_HOOK(Playfield, AttachModeChanger),

    QUORVEL_HOOK(PlayDataHooks, RankOfScore),
    QUORVEL_HOOK(PlayDataHooks, ShowRankUpdated),
    QUORVEL_HOOK(PlayDataHooks, ItemOfSlot),

    QUORVEL_HOOK(EnemyHooks, CurrentChapterSkin),
    QUORVEL_HOOK(EnemyHooks, SubtractPenetration),
    QUORVEL_HOOK(EnemyHooks, IsStageEditMode),
    QUORVEL_HOOK(EnemyHooks, MainBall),
    QUORVEL_HOOK(EnemyHooks, CameraFollowHeight),
    QUORVEL_HOOK(EnemyHooks, SetCameraFollow),
    QUORVEL_HOOK(EnemyHooks, CameraSnapshot),
    QUORVEL_HOOK(EnemyHooks, FadeScreen),
    QUORVEL_HOOK(EnemyHooks, SetupCutSceneBall),
    QUORVEL_HOOK(EnemyHooks, SetTutorialButtonVisible),

    QUORVEL_HOOK(FrameworkHooks, TrustedTimeIsValid),
    QUORVEL_HOOK(LoadingManager, TrustedTimeRequestEnded),
    QUORVEL_HOOK(FrameworkHooks, IsChapterOpen),
    QUORVEL_HOOK(FrameworkHooks, WatchedTutorial),

    QUORVEL_HOOK(GimmickHooks, BounceScaler),

    QUORVEL_HOOK(ItemHooks, HeartCharged),
    QUORVEL_HOOK(ItemHooks, HeartUsed),
    QUORVEL_HOOK(ItemHooks, MarkHeartUsed),

    QUORVEL_HOOK(AddScoreManager, MainBallPosition),

    QUORVEL_HOOK(PlayFlowHooks, ShowPopup),
    QUORVEL_HOOK(PlayFlowHooks, HidePopup),
    QUORVEL_HOOK(PlayFlowHooks, IsTutorialPopupShowing),
    QUORVEL_HOOK(PlayFlowHooks, SetTimeAttackTarget),
    QUORVEL_HOOK(PlayFlowHooks, ResetTimeAttack),
    QUORVEL_HOOK(PlayFlowHooks, SucceedTimeAttack),
    QUORVEL_HOOK(PlayFlowHooks, SetupHeartCounter),
    QUORVEL_HOOK(PlayFlowHooks, SetBossHP),
    QUORVEL_HOOK(PlayFlowHooks, MarkChapterNewlyCleared),
    QUORVEL_HOOK(PlayFlowHooks, RegisterLastTutorialPopup),
    QUORVEL_HOOK(PlayFlowHooks, ShowComingSoonPopup),
    QUORVEL_HOOK(PlayFlowHooks, FadeScreenIn),
    QUORVEL_HOOK(PlayFlowHooks, SpawnItem),
    QUORVEL_HOOK(PlayFlowHooks, InitItem),
    QUORVEL_HOOK(PlayFlowHooks, ItemHasCapability),
    QUORVEL_HOOK(PlayFlowHooks, RunItemSkill),
    QUORVEL_HOOK(PlayFlowHooks, SelectedBallSkin),
    QUORVEL_HOOK(PlayFlowHooks, TestSwitch),
    QUORVEL_HOOK(PlayFlowHooks, TestAbilityLevel),
    QUORVEL_HOOK(PlayFlowHooks, IsStageEditMode),
    QUORVEL_HOOK(PlayFlowHooks, IsTestMode),
    QUORVEL_HOOK(PlayFlowHooks, BuildTestStage),

    QUORVEL_HOOK(PlayManager, SetupLocation),

    QUORVEL_HOOK(ResultHooks, ShowPopup),

    QUORVEL_HOOK(TimerController, IsTimeAttackRun),
    QUORVEL_HOOK(TimerController, IsTutorialPopupShowing),
    QUORVEL_HOOK(TimerController, RequestPause),

    QUORVEL_HOOK(LobbyHooks, IsTimeAttackMode),
    QUORVEL_HOOK(LobbyHooks, SetTimeAttackMode),
    QUORVEL_HOOK(LobbyHooks, UpdateMode),
    QUORVEL_HOOK(LobbyHooks, SetupMode),
    QUORVEL_HOOK(LobbyHooks, ShowNormalModeAndRecord),
    QUORVEL_HOOK(LobbyHooks, ShowTimeAttackModeAndRecord),
    QUORVEL_HOOK(LobbyHooks, UpdateMissionButton),
    QUORVEL_HOOK(LobbyHooks, UpdateRankPass),

    QUORVEL_HOOK(PopupHooks, SetPaused),
    QUORVEL_HOOK(PopupHooks, TimeCalculating),
};

#undef QUORVEL_HOOK

}  // namespace

std::span<const AuditedHook> AuditedHooks() {
    return Hooks;
}

std::vector<std::string> FindMissingWiring(const Engine::UIFlow& flow) {
    std::vector<std::string> missing;
    for (const AuditedHook& hook : Hooks) {
        if (!hook.IsInstalled()) missing.push_back("hook " + std::string(hook.Name));
    }
    for (const std::string& name : flow.NamedBindings()) {
        if (!flow.HasBinding(name)) missing.push_back("binding " + name);
    }
    for (const std::string& name : flow.NamedViews()) {
        if (!flow.HasView(name)) missing.push_back("view " + name);
    }
    for (const std::string& name : flow.NamedPopups()) {
        if (!flow.HasPopup(name)) missing.push_back("popup " + name);
    }
    return missing;
}

bool AuditWiring(const Engine::UIFlow& flow) {
    const std::vector<std::string> missing = FindMissingWiring(flow);
    for (const std::string& line : missing) {
        Engine::Log::Error("Boot", "not wired: {} (nothing installs it, so the game would run without it)", line);
    }
    if (!missing.empty()) Engine::Log::Error("Boot", "{} piece(s) of the game are not wired; the game does not start",
                                             missing.size());
    return missing.empty();
}

}  // namespace Quorvel::App
