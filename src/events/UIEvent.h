/*
 * Groups these events as plain members whose payloads are fixed by the aliases in EventTypes.h;
 * GameEvents holds one as UI, so code raises and listens through Events().UI.
 */
#pragma once
// Events of the lobby and the upgrade screens.

#include "events/EventTypes.h"

namespace Quorvel {

struct UIEvent {
    ChapterEvent OnClickStartChapterButton;
    TabButtonEvent OnClickUpgradableTabButton;
    AbilitySlotEvent OnClickAbilitySlotButton;
    ItemSlotEvent OnClickItemSlotButton;
    ItemSlotEvent OnClickItemLevelUpButton;
    ItemEvent OnClickItemSlotEquipButton;
    // Carries no item, unlike the equip event, so a listener cannot learn from it which one was
    // released.
    VoidEvent OnClickItemSlotReleaseButton;
    IntEvent OnBallIndexChange;
    VoidEvent OnClickGoToShop;
    VoidEvent UpdateGoldUIStatus;
    VoidEvent UpdateGemUIStatus;
    VoidEvent UpdateAbilitySlot;
    VoidEvent ShowRank;
    VoidEvent UpdateItemDetailPopup;
    VoidEvent UpdateItemSlot;
    VoidEvent UpdateItemDisplay;
    /// Row index of the rank-pass reward.
    IntEvent OnClickRankPassPaidRewardButton;
    IntEvent OnClickRankPassFreeRewardButton;
    VoidEvent OnClickHyperInputDirectionButton;
};

}  // namespace Quorvel
