#pragma once
// Answers the player data needs from screens that are built on top of it. Each
// hook has a safe default; the owning screen sets it when it starts and puts
// the default back when it goes (tests use RestoreDefaults).

#include <functional>
#include <optional>

#include "platform/core/Ref.h"
#include "types/EItem.h"

namespace Quorvel {

class ItemSlotElement;

struct PlayDataHooks {
    /// Set by the rank pass: the rank a rank score belongs to. Default: rank 0
    /// for every score, so no rank-up is ever announced.
    static inline std::function<int(int rankScore)> RankOfScore;
    /// Set by the lobby: remember to show the rank-updated popup on its next
    /// show. Default: nothing.
    static inline std::function<void()> ShowRankUpdated;
    /// Set by the upgrade screen: the item of the slot whose level-up button
    /// was pressed. Default: none, so the press does nothing.
    static inline std::function<std::optional<EItem>(const Engine::Ref<ItemSlotElement>&)> ItemOfSlot;

    static int CallRankOfScore(int rankScore) { return RankOfScore ? RankOfScore(rankScore) : 0; }
    static void CallShowRankUpdated() {
        if (ShowRankUpdated) ShowRankUpdated();
    }
    static std::optional<EItem> CallItemOfSlot(const Engine::Ref<ItemSlotElement>& slot) {
        return ItemOfSlot ? ItemOfSlot(slot) : std::nullopt;
    }

    static void RestoreDefaults() {
        RankOfScore = nullptr;
        ShowRankUpdated = nullptr;
        ItemOfSlot = nullptr;
    }
};

}  // namespace Quorvel
