#pragma once
// Events of the lobby and the upgrade screens.

#include "events/EventTypes.h"

namespace Quorvel {

class UIEvent {
public:
    UIEvent() = delete;

    static inline ChapterEvent OnClickStartChapterButton;
    static inline TabButtonEvent OnClickUpgradableTabButton;
    static inline AbilitySlotEvent OnClickAbilitySlotButton;
    static inline ItemSlotEvent OnClickItemSlotButton;
    static inline ItemSlotEvent OnClickItemLevelUpButton;
    static inline ItemEvent OnClickItemSlotEquipButton;
    static inline VoidEvent OnClickItemSlotReleaseButton;
    static inline IntEvent OnBallIndexChange;
    static inline VoidEvent OnClickGoToShop;
    static inline VoidEvent UpdateGoldUIStatus;
    static inline VoidEvent UpdateGemUIStatus;
    static inline VoidEvent UpdateAbilitySlot;
    static inline VoidEvent ShowRank;
    static inline VoidEvent UpdateItemDetailPopup;
    static inline VoidEvent UpdateItemSlot;
    static inline VoidEvent UpdateItemDisplay;
    /// Row index of the rank-pass reward.
    static inline IntEvent OnClickRankPassPaidRewardButton;
    static inline IntEvent OnClickRankPassFreeRewardButton;
    static inline VoidEvent OnClickHyperInputDirectionButton;
};

}  // namespace Quorvel
