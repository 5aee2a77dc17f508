/*
 * Gives each trigger moment a fixed 32-bit number and a matching text name. ItemHasCapability
 * switches on these values to find the marker an item must carry.
 */
#pragma once
// Moments of play that can trigger the equipped item. The numbers are fixed.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

// A new moment needs an unused number, an entry in the name list below and a case in
// ItemHasCapability; without that case no item's skill runs for it.
enum class EItemInvoke : std::int32_t {
    OnStartGame = 0,
    OnStartStage = 1,
    OnFallDown = 2,
    OnBoundGimmick = 3,
    OnFlipperPush = 4,
    OnHitWeakpoint = 5,
    OnHit3Parts = 6,
    OnHit5Parts = 7,
    OnHitCore = 8,
    OnHitByHyperShot = 9,
    OnBallFirstSpawn = 10,
};

QUORVEL_ENUM_NAMES(EItemInvoke, {EItemInvoke::OnStartGame, "OnStartGame"}, {EItemInvoke::OnStartStage, "OnStartStage"},
                   {EItemInvoke::OnFallDown, "OnFallDown"}, {EItemInvoke::OnBoundGimmick, "OnBoundGimmick"},
                   {EItemInvoke::OnFlipperPush, "OnFlipperPush"}, {EItemInvoke::OnHitWeakpoint, "OnHitWeakpoint"},
                   {EItemInvoke::OnHit3Parts, "OnHit3Parts"}, {EItemInvoke::OnHit5Parts, "OnHit5Parts"},
                   {EItemInvoke::OnHitCore, "OnHitCore"}, {EItemInvoke::OnHitByHyperShot, "OnHitByHyperShot"},
                   {EItemInvoke::OnBallFirstSpawn, "OnBallFirstSpawn"});

}  // namespace Quorvel
