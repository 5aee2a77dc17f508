/*
 * Runs the lobby screen: chapter choice in normal and time-attack mode, the equipped item, the
 * flickable ball, the popups due on a show, and the start of a run. Awake subscribes to events and
 * binds the view's flow, Initialize wires the buttons and measures the selector, and Setup
 * rebuilds the look from the player data. SelectedChapter is the shared state: the buttons, tile,
 * records and scroll targets follow it, and StageManager receives it before the start message goes
 * out. Work that must wait until the view has appeared is queued on OnShowFinishAction, and
 * one-off handlers remove themselves from it when they run.
 */
#include "ui/LobbyManager.h"

#include <string>

#include "ball/BallMover.h"
#include "camera/Cam.h"
#include "content/ChapterSkinData.h"
#include "content/Library.h"
#include "data/GameSettings.h"
#include "data/PlayDataManager.h"
#include "data/PlayDataManagerState.h"
#include "data/PlayDataSeams.h"
#include "data/RecordManager.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/QVEvent.h"
#include "events/UIEvent.h"
#include "events/UIFlowMessage.h"
#include "fx/IconPainter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Time.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Localization.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/UIFlow.h"
#include "play/StageManager.h"
#include "play/TimeAttackClock.h"
#include "progression/ItemSkinLibrary.h"
#include "state/GameState.h"
#include "ui/LobbyManagerState.h"
#include "ui/LobbySeams.h"
#include "ui/LobbyTemplates.h"
#include "ui/PopupManager.h"
#include "ui/StatusViewerController.h"

namespace Quorvel {
namespace {

// Shows a term on a label, kept translated when the label carries a LocalizedText.
void ShowTerm(Engine::Text* label, const std::string& term) {
    // Callers pass label references unchecked, so an unassigned label is accepted here and
    // skipped.
    if (!label) return;
    // A label without LocalizedText gets the translation current at this call; it is plain text
    // from then on.
    if (auto* localized = label->Owner().GetComponent<Engine::LocalizedText>())
        localized->SetTerm(term);
    else
        label->SetText(Engine::Localization::Current().Get(term));
}

// Awake binds and OnDestroy unbinds by these names, so both sides must keep using the same
// constants.
constexpr std::string_view RunBinding = "LobbyManager.Run";
constexpr std::string_view ShowFinishBinding = "LobbyManager.OnShowFinish";

}  // namespace

// ---- Creation and the view's bindings ----

void LobbyManager::Awake() {
    // A second lobby stops here, before it can add listeners or replace the bindings and the rank
    // notice of the first.
    if (!ClaimInstance(this)) return;
    Events().Node.PlayTutorialChapterDirectly.AddListener(this, &LobbyManager::PlayTutorialChapterDirectly);
    Events().Node.OnReadyToStartFirstStage.AddListener(this, &LobbyManager::OnRunStarted);
    Events().QV.ShowIssueBadgeOnHyperMenuButton.AddListener(this, &LobbyManager::OnShowIssueBadgeOnHyperMenuButton);
    Events().QV.ShowIssueBadgeOnShopMenuButton.AddListener(this, &LobbyManager::OnShowIssueBadgeOnShopMenuButton);
    Events().QV.OnFinishTutorialPopup.AddListener(this, &LobbyManager::OnFinishTutorialPopup);
    // The callbacks below hold this reference instead of a raw pointer and test it on each call,
    // so one that arrives after the lobby is gone does nothing.
    Engine::Ref<LobbyManager> self(this);
    Engine::UIFlow& flow = Engine::UIFlow::Current();
    flow.Bind(std::string(RunBinding), [self] {
        if (LobbyManager* lobby = self.Get()) lobby->Run();
    });
    flow.Bind(std::string(ShowFinishBinding), [self] {
        if (LobbyManager* lobby = self.Get()) lobby->OnShowFinish();
    });
    // The player data tells the lobby to show the rank-updated popup on its next show.
    class LobbyRankNotice final : public IRankNotice {
    public:
        explicit LobbyRankNotice(Engine::Ref<LobbyManager> lobby) : lobby(std::move(lobby)) {}
        void ShowRankUpdated() override {
            // Only a flag is set, because the rank can change while the lobby is not on screen;
            // Setup shows the popup and clears the flag.
            if (LobbyManager* l = lobby.Get()) l->ShowRankUpdated = true;
        }

    private:
        Engine::Ref<LobbyManager> lobby;
    };
    InstallSeam<IRankNotice>(std::make_unique<LobbyRankNotice>(self));
}

void LobbyManager::OnDestroy() {
    // Only the claimed instance made the bindings and installed the seam. Without this test,
    // destroying a duplicate would unbind the live lobby.
    if (Instance() != this) return;
    Engine::UIFlow& flow = Engine::UIFlow::Current();
    flow.Unbind(RunBinding);
    flow.Unbind(ShowFinishBinding);
    UninstallSeam<IRankNotice>();
}

void LobbyManager::Start() {
    Engine::UIFlow& flow = Engine::UIFlow::Current();
    // Opens the lobby only when neither view is up, so a game that is already in play is not
    // covered by it.
    if (!flow.IsViewShown("Lobby") && !flow.IsViewShown("Play")) flow.ShowView("Lobby");
}

void LobbyManager::Initialize() {
    // The gold and gem display sits on the player-data store's object.
    PlayDataManager* store = PlayDataManager::Instance();
    if (StatusViewerController* status = store ? store->GetComponent<StatusViewerController>() : nullptr) {
        // Only empty slots are filled, so a gold or gem display that is already assigned stays in
        // place.
        if (!status->Gold.Get()) status->Gold = GoldText;
        if (!status->Gem.Get()) status->Gem = GemText;
    }
    if (Engine::Button* start = StartButton.Get()) start->OnClick.AddListener(this, &LobbyManager::OnClickStartButton);
    if (Engine::Button* toggle = TimeAttackButton.Get()) toggle->OnClick.AddListener(this, &LobbyManager::ToggleMode);
    Events().UI.OnClickStartChapterButton.AddListener(this, &LobbyManager::OnClickChapterSelectedButton);
    OnShowFinishAction.AddListener(this, &LobbyManager::RollStatus);
    const Engine::ScrollView* scroll = SelectorScroll.Get();
    const Engine::RectTransform* content = scroll ? scroll->Content.Get() : nullptr;
    const int children = content ? static_cast<int>(content->GetTransform().Children().size()) : 0;
    // The scroll position runs from 0 to 1 over the gaps between chapters, so the divisor is one
    // less than the number of children: 5 chapters give 4 gaps.
    selectStep = children - 1;
    if (selectStep < 1) {
        Engine::Log::Error("Lobby", "the chapter selector holds {} chapter(s); it needs at least two to slide",
                           children);
        // Slide divides by selectStep. With no child it would be -1 and with one child 0, so 1 is
        // the smallest value allowed.
        selectStep = 1;
    }
}

// ---- Set-up on every show ----

void LobbyManager::Setup() {
    if (Cam::HasInstance()) Cam::SetSnapshot(ECameraSnapshot::Home);
    Events().Audio.PlayBGM.Invoke(EClip::BGM_MainLobby);
    // Read before the mode is set up, because both mode set-ups choose the highlighted button, the
    // record and the scroll target from SelectedChapter.
    SelectedChapter = PlayDataManager::SelectedChapter();
    // The stored mode picks the set-up: 0 is normal, 1 is time attack. The clock's flag is set
    // first, since SetupTimeAttackMode may turn it off again when no chapter is cleared.
    const int mode = PlayDataManager::GameModeIndex();
    if (mode == 1) {
        TimeAttackClock::SetTimeAttackMode(true);
        SetupTimeAttackMode();
    } else if (mode == 0) {
        TimeAttackClock::SetTimeAttackMode(false);
        SetupNormalMode();
    } else {
        Engine::Log::Warning("Lobby", "settings \"gamemode\" holds {}, which is no mode; the lobby keeps its look",
                             mode);
    }
    // Called after the set-up so that it sees the final mode, including a fall back from time
    // attack to normal.
    TimeAttackClock::UpdateMode();
    SetupLobbyBall();
    SetupTile(false);
    SetupEquippedItem();
    LobbyProgress().UpdateMissionButton();
    LobbyProgress().UpdateRankPass();
    // The request is cleared once served, so the popup comes up on one show and not on each later
    // one.
    if (ShowRankUpdated) {
        PopupManager::ShowPopup("RankUpdatedPopup");
        ShowRankUpdated = false;
    }
    // A save found damaged at start was moved aside; the player hears of it once.
    if (std::vector<std::string>& kept = PlayDataManager::State().KeptAsideSaves; !kept.empty()) {
        kept.clear();
        PopupManager::ShowPopup("SaveKeptAsidePopup");
    }
    // IssueCheckManager listens to these two events, so each show of the lobby re-reads both badge
    // conditions.
    Events().QV.UpdateBallSkinPossession.Invoke();
    Events().QV.UpdateIfItemIsFull.Invoke();
    // Needs both the request flag and a player who has not seen the popup. It is recorded as
    // opened before it is shown, so later shows skip it.
    if (State().ShowComingSoonPopup && !PlayDataManager::WatchedComingSoonPopup()) {
        PlayDataManager::SetComingSoonPopupOpened();
        PopupManager::ShowPopup("ComingSoonPopup");
    }
    // Chapter0 stands for "nothing newly cleared" here, so clearing the tutorial chapter itself
    // never leads to an announcement.
    if (NewClearedChapter != EChapter::Chapter0) {
        AnnounceTimeAttack(NewClearedChapter);
        NewClearedChapter = EChapter::Chapter0;
    }
}

// Shows the normal chapter row and stores mode 0, so the next Setup returns to this mode. It is
// also the fallback of SetupTimeAttackMode.
void LobbyManager::SetupNormalMode() {
    if (Engine::GameObject* holder = NormalModeChapterHolder.Get()) holder->SetActive(true);
    if (Engine::GameObject* holder = TimeAttackModeChapterHolder.Get()) holder->SetActive(false);
    UpdateChapterButtonPadlocks();
    MoveGlow();
    if (Engine::Button* toggle = TimeAttackButton.Get()) {
        // Time attack is offered only for a cleared chapter other than Chapter0, so the toggle
        // follows the selection. OnClickChapterSelectedButton applies the same condition.
        toggle->Owner().SetActive(SelectedChapter != EChapter::Chapter0 &&
                                  RecordManager::IsChapterCleared(SelectedChapter));
    }
    ShowTerm(ModeLabel.Get(), "MODE_NORMAL");
    TimeAttackClock::ShowNormalModeAndRecord();
    PlayDataManager::SetGameModeIndex(0);
    // An unfinished slide is stopped first; otherwise two routines would write different positions
    // to the same scroll view each frame.
    StopRoutine(sliding);
    if (Owner().ActiveInHierarchy()) sliding = StartRoutine(Slide());
}

// Shows a button for each cleared chapter, hides the rest and counts the shown ones. That count
// decides between falling back to normal mode, resting at the start and scrolling.
void LobbyManager::SetupTimeAttackMode() {
    if (Engine::GameObject* holder = NormalModeChapterHolder.Get()) holder->SetActive(false);
    if (Engine::GameObject* holder = TimeAttackModeChapterHolder.Get()) holder->SetActive(true);
    int count = 0;
    for (const TimeAttackChapterSet& set : TimeAttackChapters) {
        Engine::GameObject* button = set.Button.Get();
        if (!button) continue;
        const bool cleared = RecordManager::IsChapterCleared(set.Chapter);
        button->SetActive(cleared);
        // A button that stays hidden needs no look and must not be counted, because the count sets
        // the scroll divisor.
        if (!cleared) continue;
        ++count;
        if (StartChapterButton* chapter = button->GetComponent<StartChapterButton>()) {
            chapter->SetOpen();
            if (set.Chapter == SelectedChapter)
                chapter->SetSelected();
            else
                chapter->SetDeselected();
        }
    }
    if (count == 0) {
        Engine::Log::Info("Lobby", "no chapter is cleared yet; time attack falls back to the normal mode");
        // The flag goes off before the normal set-up runs, and the return keeps mode 1 from being
        // stored over the 0 that SetupNormalMode writes.
        TimeAttackClock::SetTimeAttackMode(false);
        SetupNormalMode();
        return;
    }
    // One button leaves nothing to scroll, and TimeAttackScroll would divide by count - 1 = 0, so
    // the position is set directly and the routine is not started.
    if (count == 1) {
        if (Engine::ScrollView* scroll = TimeAttackChapterScrollRect.Get()) scroll->SetHorizontalNormalizedPosition(0);
    }
    if (Engine::Button* toggle = TimeAttackButton.Get()) toggle->Owner().SetActive(true);
    ShowTerm(ModeLabel.Get(), "MODE_TIMEATTACK");
    TimeAttackClock::ShowTimeAttackModeAndRecord(SelectedChapter);
    PlayDataManager::SetGameModeIndex(1);
    StopRoutine(timeAttackScrolling);
    if (count > 1 && Owner().ActiveInHierarchy()) timeAttackScrolling = StartRoutine(TimeAttackScroll(count));
}

// Sets only the open or locked look; the highlight is separate and comes from MoveGlow.
void LobbyManager::UpdateChapterButtonPadlocks() {
    for (const auto& ref : StartChapterButtons) {
        StartChapterButton* button = ref.Get();
        if (!button) continue;
        if (RecordManager::IsChapterOpen(button->Chapter))
            button->SetOpen();
        else
            button->SetClose();
    }
}

// Visits each button, not just the old and new choice, so at most the buttons of SelectedChapter
// are left highlighted whatever was lit before.
void LobbyManager::MoveGlow() {
    for (const auto& ref : StartChapterButtons) {
        StartChapterButton* button = ref.Get();
        if (!button) continue;
        if (button->Chapter == SelectedChapter)
            button->SetSelected();
        else
            button->SetDeselected();
    }
}

// Returns null when no assigned button has this chapter, so the caller must test the result.
StartChapterButton* LobbyManager::ButtonOf(EChapter chapter) const {
    for (const auto& ref : StartChapterButtons) {
        if (StartChapterButton* button = ref.Get(); button && button->Chapter == chapter) return button;
    }
    return nullptr;
}

// Counts by each button's own active flag, which SetupTimeAttackMode set from the cleared
// chapters, so a later click scrolls over the same count without asking the records again.
int LobbyManager::VisibleTimeAttackButtons() const {
    int count = 0;
    for (const TimeAttackChapterSet& set : TimeAttackChapters) {
        if (const Engine::GameObject* button = set.Button.Get(); button && button->ActiveSelf()) ++count;
    }
    return count;
}

void LobbyManager::SetupTile(bool force) {
    LobbyTileController* tile = LobbyTile.Get();
    // Without a tile or a loaded skin library the tile keeps its look, as it does when the chapter
    // has no skin entry.
    if (!tile || !Library::Has<ChapterSkinLibrary>()) return;
    if (const ChapterSkinData* skin = Library::ChapterSkin().Get(SelectedChapter)) tile->Setup(*skin, force);
}

// Handles three cases: no item, an item with skin data, and an item without it. The last uses a
// default frame colour, the plain item sprite and a name term built from the enum name, so an item
// named X gives "ITEM_X_NAME".
void LobbyManager::SetupEquippedItem() {
    const auto [equipped, item] = PlayDataManager::LastItem();
    // The item's painted icon inside a frame of its grade's colour, with the grade's badge.
    const ItemSkinData* skin = equipped && Library::Has<ItemSkinLibrary>() ? Library::ItemSkin().Get(item) : nullptr;
    if (Engine::Image* grade = EquippedItemGrade.Get()) {
        // The badge shows for any equipped item, but its sprite and tint change only if skin data
        // was found.
        grade->Owner().SetActive(equipped);
        if (skin) {
            grade->Sprite = IconPainter::Sprite(skin->GradeSkin.GradeIcon);
            grade->Tint = skin->GradeSkin.ProperColor;
        }
    }
    if (Engine::Image* frame = EquippedItemFrame.Get()) {
        frame->Tint = !equipped ? Engine::Color{0.45f, 0.45f, 0.5f, 1.0f}
                      : skin    ? skin->GradeSkin.ProperColor
                                : Engine::Color{1.0f, 0.78f, 0.25f, 1.0f};
    }
    if (Engine::Image* icon = EquippedItemIcon.Get()) {
        icon->Sprite = !equipped ? NoItemSprite : skin ? IconPainter::Sprite(skin->ItemSprite) : ItemSprite;
        icon->Tint = skin ? Engine::Color::White() : Engine::Color{0.95f, 0.97f, 1.0f, 1.0f};
        icon->PreserveAspect = true;
    }
    ShowTerm(EquippedItemName.Get(), !equipped ? std::string("LOBBY_NO_ITEM")
                                     : skin    ? skin->ItemNameKey
                                               : "ITEM_" + std::string(EnumName(item)) + "_NAME");
}

// ---- The lobby ball ----

void LobbyManager::SetupLobbyBall() {
    const EBallName skin = PlayDataManager::GetSelectedBallSkin(true);
    // Setup runs on every show, so a ball that already wears the selected skin is kept, along with
    // its motion.
    if (LobbyBall.Get() && LobbyBallSkin == skin) return;
    if (BallMover* old = LobbyBall.Get()) old->Owner().Destroy();
    // Cleared at once because the code below can return early; the lobby must not go on referring
    // to the destroyed ball.
    LobbyBall = nullptr;
    Engine::GameObject* cageObject = Cage.Get();
    if (!cageObject) return;
    Engine::Transform* cage = &cageObject->GetTransform();
    Engine::GameObject* ball = Engine::Instantiate(LobbyBallTemplate, cage, cage->Position() + BallSpawnPosition);
    if (!ball) {
        Engine::Log::Error("Lobby", "the lobby ball template \"{}\" is not registered", LobbyBallTemplate);
        return;
    }
    LobbyBallSkin = skin;
    LobbyTemplates::ApplyBallSkin(*ball, skin);
    BallMover* mover = ball->GetComponent<BallMover>();
    if (!mover) return;
    LobbyBall = Engine::Ref<BallMover>(mover);
    mover->Stop();
    // The template was placed in world space by adding the offset to the cage's position. Setting
    // the local position makes the offset count in the cage's own axes, which differs if the cage
    // is turned or scaled.
    ball->GetTransform().SetLocalPosition(BallSpawnPosition);
    mover->SetMaxVelocity(BallMaxVelocity);
}

void LobbyManager::OnBeginDrag(Engine::Vec2 position) {
    startPosition = position;
}

void LobbyManager::OnEndDrag(Engine::Vec2 position) {
    endPosition = position;
    // A drag that ends where it began has no direction to normalize, so it gives no flick.
    if (endPosition.x == startPosition.x && endPosition.y == startPosition.y) return;
    // Only the direction counts: a drag from (100, 100) to (130, 140) gives (0.6, 0.8), and one
    // twice as long flicks with the same force.
    if (BallMover* ball = LobbyBall.Get())
        ball->MoveImpulsive((endPosition - startPosition).Normalized(), BallFlickForce);
}

// ---- Chapter selection and start ----

void LobbyManager::OnClickChapterSelectedButton(EChapter chapter) {
    // Normal mode shows locked chapters too, so a click must pass the open test before anything
    // changes. Time attack shows only cleared chapters and goes straight to the selection.
    if (!TimeAttackClock::IsTimeAttackMode()) {
        if (!RecordManager::IsChapterOpen(chapter)) {
            Events().Audio.PlayUI.Invoke(EClip::UI_ClickLocked);
            // A locked chapter only answers with a sound and a shaking padlock; the selection and
            // the saved choice stay as they were.
            if (StartChapterButton* button = ButtonOf(chapter)) button->ShakePadLock();
            return;
        }
        Events().Audio.PlayUI.Invoke(EClip::UI_ClickChapter);
        SelectedChapter = chapter;
        // The choice is saved because Setup reads it back on the next show.
        PlayDataManager::UpdateSelectChapter(chapter);
        MoveGlow();
        if (Engine::Button* toggle = TimeAttackButton.Get()) {
            toggle->Owner().SetActive(chapter != EChapter::Chapter0 && RecordManager::IsChapterCleared(chapter));
        }
        StopRoutine(sliding);
        if (Owner().ActiveInHierarchy()) sliding = StartRoutine(Slide());
        TimeAttackClock::SetupMode(chapter);
        SetupTile(false);
        return;
    }
    Events().Audio.PlayUI.Invoke(EClip::UI_ClickChapter);
    SelectedChapter = chapter;
    for (const TimeAttackChapterSet& set : TimeAttackChapters) {
        Engine::GameObject* object = set.Button.Get();
        // Hidden buttons belong to chapters that are not cleared and keep their look.
        if (!object || !object->ActiveSelf()) continue;
        if (StartChapterButton* button = object->GetComponent<StartChapterButton>()) {
            if (set.Chapter == chapter)
                button->SetSelected();
            else
                button->SetDeselected();
        }
    }
    TimeAttackClock::ShowTimeAttackModeAndRecord(chapter);
    // Counted afresh because the routine needs the number of buttons for its divisor; with one
    // button or none no scroll starts.
    const int count = VisibleTimeAttackButtons();
    StopRoutine(timeAttackScrolling);
    if (count > 1 && Owner().ActiveInHierarchy()) timeAttackScrolling = StartRoutine(TimeAttackScroll(count));
}

void LobbyManager::OnClickStartButton() {
    // The chapter must be handed over before the message that starts the game.
    StageManager::UpdateStartChapter(SelectedChapter);
    SendUIFlowMessage(UIFlowMessage::StartGameFromLobby);
}

// Switches the mode without changing SelectedChapter. If no chapter is cleared,
// SetupTimeAttackMode switches back to normal by itself, and UpdateMode then works with the
// settled mode.
void LobbyManager::ToggleMode() {
    const bool toTimeAttack = !TimeAttackClock::IsTimeAttackMode();
    TimeAttackClock::SetTimeAttackMode(toTimeAttack);
    if (toTimeAttack)
        SetupTimeAttackMode();
    else
        SetupNormalMode();
    TimeAttackClock::UpdateMode();
    // The chapter is the same as before the toggle, so the tile gets the same skin again, this
    // time with force set.
    SetupTile(true);
}

Engine::Routine LobbyManager::Slide() {
    // Flat at both ends and steepest in the middle, so the selector starts and stops gently and is
    // half-way at t = 0.5.
    static const Engine::AnimationCurve curve{
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 2.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    Engine::ScrollView* scroll = SelectorScroll.Get();
    if (!scroll) co_return;
    // The chapter's number is its place in the row: with 5 chapters selectStep is 4, so chapter 2
    // is centred at 2 / 4 = 0.5.
    const float target = static_cast<float>(SelectedChapter) / static_cast<float>(selectStep);
    const float start = scroll->HorizontalNormalizedPosition();
    for (float t = 0.0f; t < 1.0f;) {
        // Time is counted as a share of SlideSeconds: if that were 0.5, a frame of 0.1 s would add
        // 0.2.
        t += Engine::Time::DeltaTime() / SlideSeconds;
        // Looked up again on each pass, since the scroll view may be destroyed while the routine
        // waits for the next frame.
        if (Engine::ScrollView* s = SelectorScroll.Get()) {
            s->SetHorizontalNormalizedPosition(Engine::Mathf::LerpUnclamped(start, target, curve.Evaluate(t)));
        }
        co_await Engine::Wait::NextFrame();
    }
}

Engine::Routine LobbyManager::TimeAttackScroll(int count) {
    // The caller may have just switched buttons on or off; waiting a frame puts the reading of the
    // start position after that change.
    co_await Engine::Wait::NextFrame();
    Engine::ScrollView* scroll = TimeAttackChapterScrollRect.Get();
    if (!scroll) co_return;
    // Chapter0 has no place in this row, so Chapter1 sits at 0. With 4 buttons chapter 3 goes to
    // (3 - 1) / (4 - 1), about 0.67. A count of 1 would divide by zero, so callers start this only
    // for more than one.
    const float target = (static_cast<float>(SelectedChapter) - 1.0f) / static_cast<float>(count - 1);
    const float start = scroll->HorizontalNormalizedPosition();
    for (float t = 0.0f;;) {
        t += Engine::Time::DeltaTime() / SlideSeconds;
        Engine::ScrollView* s = TimeAttackChapterScrollRect.Get();
        if (!s) co_return;
        // The last step writes the target itself, so the scroll ends exactly there even when a
        // long frame carries t past 1.
        if (t >= 1.0f) {
            s->SetHorizontalNormalizedPosition(target);
            co_return;
        }
        s->SetHorizontalNormalizedPosition(
            Engine::Mathf::Lerp(start, target, Engine::Mathf::SmoothStep(0.0f, 1.0f, t)));
        co_await Engine::Wait::NextFrame();
    }
}

// ---- Handlers that wait for the lobby to appear ----

void LobbyManager::PlayTutorialChapterDirectly() {
    // At most one pending start, however often the request comes.
    OnShowFinishAction.RemoveListener(this, &LobbyManager::PlayTutorialChapterDirectly);
    OnShowFinishAction.AddListener(this, &LobbyManager::StartTutorialChapter);
}

void LobbyManager::OnRunStarted() {
    // A run begun before the lobby finished appearing (its start button pressed at once) is the
    // first run: the pending tutorial start must not fire when the lobby next appears.
    OnShowFinishAction.RemoveListener(this, &LobbyManager::StartTutorialChapter);
}

void LobbyManager::StartTutorialChapter() {
    // Removes itself first, so one request starts the tutorial once and later shows leave the
    // player in the lobby.
    OnShowFinishAction.RemoveListener(this, &LobbyManager::StartTutorialChapter);
    SelectedChapter = EChapter::Chapter0;
    PlayDataManager::UpdateSelectChapter(EChapter::Chapter0);
    // Chapter0 goes to the lobby, the saved choice and StageManager alike before the start
    // message, so all three agree on the chapter being played.
    StageManager::UpdateStartChapter(EChapter::Chapter0);
    SendUIFlowMessage(UIFlowMessage::StartGameFromLobby);
}

void LobbyManager::RegisterLastTutoPopup() {
    // Removing before adding keeps a single entry however often this is called, so the popup is
    // not shown twice on one appearance.
    OnShowFinishAction.RemoveListener(this, &LobbyManager::ShowLastTutoPopup);
    OnShowFinishAction.AddListener(this, &LobbyManager::ShowLastTutoPopup);
}

void LobbyManager::ShowLastTutoPopup() {
    // Serves one appearance only; showing the popup again takes a new RegisterLastTutoPopup.
    OnShowFinishAction.RemoveListener(this, &LobbyManager::ShowLastTutoPopup);
    PopupManager::ShowPopup("Tuto4Popup");
}

void LobbyManager::OnCloseLastTutorialPopup() {
    // An open Chapter1 means the tutorial reward step is over, so closing the popup again brings
    // nothing up.
    if (!RecordManager::IsChapterOpen(EChapter::Chapter1)) PopupManager::ShowPopup("TutorialCompletePopup");
}

// Runs on OnShowFinishAction, so the gem and gold displays are told to update once the view has
// appeared and the change can be seen.
void LobbyManager::RollStatus() {
    Events().UI.UpdateGemUIStatus.Invoke();
    Events().UI.UpdateGoldUIStatus.Invoke();
}

// Only remembers the chapter. The next Setup announces it and resets the field, and a second call
// before then replaces the first.
void LobbyManager::SetAsNewClearedChapter(EChapter chapter) {
    NewClearedChapter = chapter;
}

void LobbyManager::AnnounceTimeAttack(EChapter chapter) {
    if (GameSettings::Get(GameSettings::TutoTimeAtk) == 0) {
        PopupManager::ShowPopup("TutoTimeAttackModePopup");
    } else {
        GameSettings::Set(GameSettings::TutoTimeAtk, 1);
        PopupManager::ShowPopup("TimeAttackActivePopup");
    }
    // ShowPopup takes only a name, so the chapter is sent separately, after either popup has been
    // requested.
    Events().QV.OnTimeAttackModePopupOpen.Invoke(chapter);
}

void LobbyManager::OnFinishTutorialPopup(int index) {
    // The time-attack tutorial counts as seen once the player has gone through it.
    if (index == TimeAttackTutorialIndex) PlayDataManager::SetWatchedTimeAttackModeoTuto();
}

// Sets the badge straight from the event's value; the lobby keeps no copy of it.
void LobbyManager::OnShowIssueBadgeOnHyperMenuButton(bool show) {
    if (Engine::GameObject* badge = HyperButtonIssueBadge.Get()) badge->SetActive(show);
}

void LobbyManager::OnShowIssueBadgeOnShopMenuButton(bool show) {
    if (Engine::GameObject* badge = ShopButtonIssueBadge.Get()) badge->SetActive(show);
}

// Looks the part up in the current GameState on each call, so callers get the state that is
// current at that moment.
LobbyManagerState& LobbyManager::State() {
    return CurrentPart<LobbyManagerState>();
}

}  // namespace Quorvel
