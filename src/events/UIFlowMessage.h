#pragma once
// Messages that drive the UI flow graph. The graph (content/ui/flow.json)
// decides which views they show and hide; no game code listens to them.

#include <array>
#include <string_view>

namespace Quorvel {

struct UIFlowMessage {
    static constexpr std::string_view StartGameFromLobby = "START_GAME_FROM_LOBBY";
    static constexpr std::string_view ShowPopupPause = "SHOW_POPUP_PAUSE";
    static constexpr std::string_view BonusGame = "BONUS_GAME";
    static constexpr std::string_view BonusGameEnd = "BONUS_GAME_END";
    static constexpr std::string_view CutScene = "CUT_SCENE";
    static constexpr std::string_view EndCutScene = "END_CUT_SCENE";
    static constexpr std::string_view GameOver = "GAME_OVER";
    static constexpr std::string_view TimeAttackResult = "TIMEATTACKRESULT";
    static constexpr std::string_view ForceToLobby = "FORCE_TO_LOBBY";
    static constexpr std::string_view EndResult = "END_RESULT";
    static constexpr std::string_view ToHyper = "TO_HYPER";
    static constexpr std::string_view ToShop = "TO_SHOP";
    static constexpr std::string_view CloseQuestDetail = "CLOSE_QUESTDETAIL";
    static constexpr std::string_view CloseRankPassDetail = "CLOSE_RANKPASSDETAIL";

    /// Every message the game sends (content checks compare the flow graph with it).
    static constexpr std::array<std::string_view, 14> All = {
        StartGameFromLobby, ShowPopupPause, BonusGame, BonusGameEnd, CutScene, EndCutScene,      GameOver,
        TimeAttackResult,   ForceToLobby,   EndResult, ToHyper,      ToShop,   CloseQuestDetail, CloseRankPassDetail,
    };
};

/// Sends a message to the current UI flow graph.
void SendUIFlowMessage(std::string_view message);

}  // namespace Quorvel
