#include "app/HookAudit.h"

#include <array>

#include "ball/BallHooks.h"
#include "ball/Playfield.h"
#include "controls/InputControllerHooks.h"
#include "data/PlayDataHooks.h"
#include "enemies/EnemyHooks.h"
#include "framework/FrameworkHooks.h"
#include "framework/LoadingManager.h"
#include "gimmicks/GimmickHooks.h"
#include "items/ItemHooks.h"
#include "platform/core/Log.h"
#include "platform/ui/UIFlow.h"
#include "state/GameState.h"
#include "play/AddScoreManager.h"
#include "play/PlayManager.h"
#include "play/TimerController.h"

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

    QUORVEL_HOOK(PlayManager, SetupLocation),


    QUORVEL_HOOK(TimerController, IsTimeAttackRun),
    QUORVEL_HOOK(TimerController, IsTutorialPopupShowing),
    QUORVEL_HOOK(TimerController, RequestPause),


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
    if (const GameState* state = GameState::CurrentOrNull()) {
        for (const std::string& name : state->Seams.Missing()) missing.push_back("seam " + name);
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
