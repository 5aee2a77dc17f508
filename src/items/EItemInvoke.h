#pragma once
// Moments of play that can trigger the equipped item.

#include <cstdint>

#include "framework/EnumNames.h"

namespace Quorvel {

enum class EItemInvoke : std::int32_t {
    OnStartGame = 0,
    OnBallFirstSpawn = 1,
    OnStartStage = 2,
    OnFallDown = 3,
    OnBoundGimmick = 4,
    OnFlipperPush = 5,
    OnHitWeakpoint = 6,
    OnHit3Parts = 7,
    OnHit5Parts = 8,
    OnHitCore = 9,
    OnHitByHyperShot = 10,
};

QUORVEL_ENUM_NAMES(EItemInvoke, {EItemInvoke::OnStartGame, "OnStartGame"},
                   {EItemInvoke::OnBallFirstSpawn, "OnBallFirstSpawn"}, {EItemInvoke::OnStartStage, "OnStartStage"},
                   {EItemInvoke::OnFallDown, "OnFallDown"}, {EItemInvoke::OnBoundGimmick, "OnBoundGimmick"},
                   {EItemInvoke::OnFlipperPush, "OnFlipperPush"}, {EItemInvoke::OnHitWeakpoint, "OnHitWeakpoint"},
                   {EItemInvoke::OnHit3Parts, "OnHit3Parts"}, {EItemInvoke::OnHit5Parts, "OnHit5Parts"},
                   {EItemInvoke::OnHitCore, "OnHitCore"}, {EItemInvoke::OnHitByHyperShot, "OnHitByHyperShot"});

}  // namespace Quorvel
