#pragma once
// The lobby, the game's home view: chapter selection in normal and time-attack
// mode, the background tile of the selected chapter, a ball to flick around
// in its cage, the equipped item, menu badges, and the announcements and
// popups that wait for the lobby to appear. Start sets the stage manager's
// start chapter and sends "START_GAME_FROM_LOBBY".
//
// The UI flow calls Run ("LobbyManager.Run") on every show of the lobby view
// and OnShowFinish ("LobbyManager.OnShowFinish") once it has appeared; the
// manager registers both bindings when it is created. The selection and the
// mode persist in the settings store ("selectedchapter", "gamemode").

#include <vector>

#include "framework/ManagerParent.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "types/EBallName.h"
#include "types/EChapter.h"
#include "ui/LobbyTileController.h"
#include "ui/StartChapterButton.h"

namespace Quorvel {

class BallMover;

struct TimeAttackChapterSet {
    EChapter Chapter = EChapter::Chapter1;
    /// The scene object holding the chapter's StartChapterButton.
    Engine::Ref<Engine::GameObject> Button;
};

struct LobbyManagerState;

class LobbyManager : public ManagerParent, public Engine::SingleInstance<LobbyManager> {
public:
    static constexpr float SlideSeconds = 0.3f;
    static constexpr float BallFlickForce = 60.0f;
    static constexpr float BallMaxVelocity = 45.0f;
    static constexpr Engine::Vec3 BallSpawnPosition{0.0f, 1.5f, 0.0f};
    /// The number on the time-attack tutorial popup; finishing it records "tutotimeatk" = 1.
    static constexpr int TimeAttackTutorialIndex = 5;

    // Chapter selection.
    Engine::Ref<Engine::Button> StartButton;
    std::vector<Engine::Ref<StartChapterButton>> StartChapterButtons;
    Engine::Ref<Engine::ScrollView> SelectorScroll;
    EChapter SelectedChapter = EChapter::Chapter0;
    Engine::Ref<LobbyTileController> LobbyTile;
    Engine::Ref<Engine::GameObject> NormalModeChapterHolder;
    Engine::Ref<Engine::GameObject> TimeAttackModeChapterHolder;
    Engine::Ref<Engine::ScrollView> TimeAttackChapterScrollRect;
    std::vector<TimeAttackChapterSet> TimeAttackChapters;
    /// The mode toggle; shown while the selected chapter has been cleared.
    Engine::Ref<Engine::Button> TimeAttackButton;
    /// The mode line under the selector ("Normal mode" / "Time attack").
    Engine::Ref<Engine::Text> ModeLabel;

    // The lobby ball.
    std::string LobbyBallTemplate = "Lobby.Ball";
    /// The object the lobby ball spawns under.
    Engine::Ref<Engine::GameObject> Cage;
    Engine::Ref<BallMover> LobbyBall;
    EBallName LobbyBallSkin = EBallName{};

    // Equipped item.
    Engine::Ref<Engine::Image> EquippedItemIcon;
    Engine::Ref<Engine::Image> EquippedItemGrade;
    Engine::Ref<Engine::Image> EquippedItemFrame;
    Engine::Ref<Engine::Text> EquippedItemName;
    Engine::UISprite NoItemSprite = Engine::UISprite::Ring(10.0f);
    Engine::UISprite ItemSprite = Engine::UISprite::Circle();

    // Currency counters, handed to the player data's status display.
    Engine::Ref<Engine::Text> GoldText;
    Engine::Ref<Engine::Text> GemText;

    // Badges and pending announcements.
    Engine::Ref<Engine::GameObject> ShopButtonIssueBadge;
    Engine::Ref<Engine::GameObject> HyperButtonIssueBadge;
    bool ShowRankUpdated = false;
    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static LobbyManagerState& State();
    EChapter NewClearedChapter = EChapter::Chapter0;

    void Awake() override;
    /// Shows the lobby view when the game starts on no view.
    void Start() override;
    void OnDestroy() override;

    void OnClickStartButton();
    void OnClickChapterSelectedButton(EChapter chapter);
    /// Drag of the lobby's drag area, in canvas units (y up).
    void OnBeginDrag(Engine::Vec2 position);
    void OnEndDrag(Engine::Vec2 position);
    void SetAsNewClearedChapter(EChapter chapter);
    void RegisterLastTutoPopup();
    void OnCloseLastTutorialPopup();
    void UpdateChapterButtonPadlocks();
    /// Flips between normal and time-attack mode (the toggle button's default action).
    void ToggleMode();

    void SetupNormalMode();
    void SetupTimeAttackMode();
    int SelectStep() const { return selectStep; }
    bool IsSliding() const { return sliding.IsRunning(); }
    StartChapterButton* ButtonOf(EChapter chapter) const;

protected:
    void Initialize() override;
    void Setup() override;

private:
    void PlayTutorialChapterDirectly();
    void StartTutorialChapter();
    void OnRunStarted();
    void ShowLastTutoPopup();
    void RollStatus();
    void OnShowIssueBadgeOnHyperMenuButton(bool show);
    void OnShowIssueBadgeOnShopMenuButton(bool show);
    void OnFinishTutorialPopup(int index);
    void SetupLobbyBall();
    void SetupTile(bool force);
    void SetupEquippedItem();
    void AnnounceTimeAttack(EChapter chapter);
    void MoveGlow();
    int VisibleTimeAttackButtons() const;
    Engine::Routine Slide();
    Engine::Routine TimeAttackScroll(int count);

    int selectStep = 1;
    Engine::Vec2 startPosition{};
    Engine::Vec2 endPosition{};
    Engine::RoutineHandle sliding;
    Engine::RoutineHandle timeAttackScrolling;
};

}  // namespace Quorvel
