/*
 * Assembles the play view in one pass of BuildPlayField, which installs missing data and
 * templates, then creates objects under a single root and connects them by references. Order
 * carries meaning: anchors come before the builders that may spawn under them, the read-outs
 * follow the touch layer so they lie above it, and managers are added in the order their score
 * handlers run. Area holds the spawn anchors, while PlayManager receives references to the pieces
 * it works with. The camera hooks let enemy code move the camera rig without knowing its classes.
 */
#include "play/PlayField.h"

#include <filesystem>
#include <memory>

#include "balance/BalanceDataFormat.h"
#include "balance/DataLibrary.h"
#include "ball/BallTemplates.h"
#include "ball/ForceBalanceData.h"
#include "ball/Playfield.h"
#include "camera/BallFollower.h"
#include "camera/Cam.h"
#include "camera/CameraRig.h"
#include "camera/CameraStartEnabler.h"
#include "content/ChapterSkinData.h"
#include "content/ContentDirectory.h"
#include "content/ContentErrors.h"
#include "content/Library.h"
#include "controls/TouchInputControls.h"
#include "enemies/EnemySeams.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/StageWarpBuilder.h"
#include "framework/Area.h"
#include "fx/BackgroundGridOverlayController.h"
#include "fx/UITweenTemplates.h"
#include "gimmicks/GimmickTemplates.h"
#include "hyper/HyperCounterController.h"
#include "hyper/HyperTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/AddScoreManager.h"
#include "play/BallSearch.h"
#include "play/EarningsManager.h"
#include "play/PlayHudButtons.h"
#include "play/PlayManager.h"
#include "play/PlayTemplates.h"
#include "play/ResultHud.h"
#include "play/ScoreCalcBalanceData.h"
#include "play/ScoreManager.h"
#include "play/StageManager.h"
#include "play/TimerController.h"
#include "play/TimerElement.h"
#include "stage/ChapterLibraryFormat.h"
#include "state/GameState.h"

namespace Quorvel {

namespace {

/// Canvas units from the top of the screen the HUD's strip covers: the clock, the pips and the score.
constexpr float HudStripHeight = 400.0f;

Engine::GameObject& Anchor(Engine::Scene& scene, Engine::Transform& parent, const char* name) {
    return scene.CreateObject(name, &parent);
}

/// A full-width band of `height` canvas units at the top of `parent`, starting `top` below its top edge: the
/// HUD's own ground, so nothing on the field shows through under its read-outs. A faint rule closes it below.
Engine::RectTransform& HudStrip(Engine::Scene& scene, const char* name, Engine::RectTransform* parent, float top,
                                float height) {
    // Anchor and pivot are both the top centre, so an offset of -top moves the strip down from the
    // top edge and its height extends downwards.
    Engine::RectTransform& strip = Engine::RectTransform::Create(scene, name, parent);
    // Wider than any screen the canvas is matched to.
    strip.SetFixed({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -top}, {4000.0f, height});
    Engine::Image& fill = strip.Owner().AddComponent<Engine::Image>();
    fill.Sprite = Engine::UISprite::Flat();
    fill.Tint = Engine::Color(0.01f, 0.01f, 0.04f, 1.0f);
    // Neither the fill nor the rule takes pointer hits, so the strip does not swallow presses
    // meant for other UI.
    fill.RaycastTarget = false;
    Engine::RectTransform& rule = Engine::RectTransform::Create(scene, "Rule", &strip);
    // Anchored to the strip's bottom edge, so the rule follows whatever height is passed and lies
    // inside the strip.
    rule.SetFixed({0.5f, 0.0f}, {0.5f, 0.0f}, {}, {4000.0f, 4.0f});
    Engine::Image& line = rule.Owner().AddComponent<Engine::Image>();
    line.Sprite = Engine::UISprite::Flat();
    line.Tint = Engine::Color(0.55f, 0.95f, 1.0f, 0.35f);
    line.RaycastTarget = false;
    return strip;
}

// Uses one point as both anchor and pivot, so a text at the right edge extends left from its
// offset and one at the left edge extends right. The box height is 1.6 times the font size: size
// 64 gives 102.4 units.
Engine::Text& HudText(Engine::Scene& scene, Engine::Canvas& canvas, const char* name, Engine::Vec2 anchor,
                      Engine::Vec2 offset, float size, Engine::Color tint, float width = 560.0f) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(scene, name, &canvas.Rect());
    rect.SetFixed(anchor, anchor, offset, {width, size * 1.6f});
    Engine::Text& text = rect.Owner().AddComponent<Engine::Text>();
    text.FontSize = size;
    text.Tint = tint;
    return text;
}

// The stage warp moves the camera rig through the enemies' camera seam.
class CameraRigForEnemies final : public IEnemyCamera {
public:
    // Returns the y that the follower's clamping gives for the main camera's present position.
    // Without a follower or a main camera it is 0, which a caller cannot tell from a real height
    // of 0.
    float CameraFollowHeight() override {
        BallFollower* follower = Cam::Follower();
        Engine::Camera* main = Cam::Main();
        if (!follower || !main) return 0.0f;
        return follower->ClampedPosition(main->GetTransform().Position()).y;
    }
    // Looks up the main ball when following is switched on and passes null as the target when it
    // is switched off. Without a follower the call does nothing.
    void SetCameraFollow(bool follow) override {
        if (BallFollower* follower = Cam::Follower())
            follower->SetFollow(follow, follow ? EnemyRun().MainBall() : nullptr);
    }
    // Names match exactly, including case. An unknown name is logged and leaves the current
    // snapshot as it was.
    void CameraSnapshot(const char* snapshot) override {
        // A string_view must not be built from a null pointer, so null becomes an empty name and
        // ends in the warning below.
        const std::string_view name(snapshot ? snapshot : "");
        if (name == "CutScene")
            Cam::SetSnapshot(ECameraSnapshot::CutScene);
        else if (name == "Game")
            Cam::SetSnapshot(ECameraSnapshot::Game);
        else
            Engine::Log::Warning("Play", "unknown camera snapshot '{}' asked for", name);
    }
};

// Hands ownership of the adapter to the seam. The adapter keeps no state and asks Cam afresh on
// each call, so it can be installed before the camera rig exists.
void SetEnemyCameraHooks() {
    InstallSeam<IEnemyCamera>(std::make_unique<CameraRigForEnemies>());
}

// The ball search on the managers' object, with its ring and label among the ball's effects.
void BuildBallSearch(Engine::Scene& scene, Engine::GameObject& managers, Engine::GameObject& effects) {
    // The component lives with the managers while its visuals live under the effects anchor, so
    // the two references set at the end are what joins them.
    auto& search = managers.AddComponent<BallSearch>();
    Engine::GameObject& ring = scene.CreateObject("BallSearchRing", &effects.GetTransform());
    auto& ringSprite = ring.AddComponent<Engine::SpriteRenderer>();
    ringSprite.Shape = Engine::Sprite::Ring(0.6f, 0.12f);
    ringSprite.Tint = Engine::Color(1.0f, 0.95f, 0.6f, 1.0f);
    ringSprite.SortingOrder = 60;
    // Ring and label start inactive, so a fresh field shows neither until something activates
    // them.
    ring.SetActive(false);
    Engine::GameObject& label = scene.CreateObject("BallSearchLabel", &effects.GetTransform());
    auto& text = label.AddComponent<Engine::TextRenderer>();
    text.Height = 0.7f;
    text.Bold = true;
    // One above the ring's 60, so the text draws over the ring where they overlap.
    text.SortingOrder = 61;
    text.Tint = Engine::Color(1.0f, 0.95f, 0.6f, 1.0f);
    text.SetText("Nudge!");
    label.SetActive(false);
    search.Ring = Engine::Ref<Engine::SpriteRenderer>(&ringSprite);
    search.Label = Engine::Ref<Engine::TextRenderer>(&text);
}

}  // namespace

// Each asset has its own guard, so content put in place beforehand stays and the gaps are filled
// from disk or by the asset's own Install. ContentDirectory has to point at the content before the
// first call, since the file paths are taken from it.
void InstallRunContent() {
    if (!StageManager::ChapterLibrary()) {
        ContentErrors errors;
        auto library = std::make_shared<const ChapterStageDataLibrary>(
            LoadChapterLibrary(std::filesystem::path(ContentDirectory::Root()), errors));
        // StageManager and Library share one loaded instance. The guard above asks StageManager
        // alone, so the two have to be set together.
        StageManager::SetChapterLibrary(library);
        Library::Set<ChapterStageDataLibrary>(library);
    }
    if (!Library::Has<ChapterSkinLibrary>()) ChapterSkinLibrary::Install();
    if (!Library::Has<ForceBalanceData>()) ForceBalanceData::Install();
    if (!Library::Has<AbilityDataLibrary>()) {
        ContentErrors errors;
        Library::Set<AbilityDataLibrary>(std::make_shared<const AbilityDataLibrary>(LoadAbilityDataLibrary(
            ContentDirectory::PathOf("balance/abilities.json"), "balance/abilities.json", errors)));
    }
    if (!Library::Has<ScoreCalcBalanceData>())
        Library::Set<ScoreCalcBalanceData>(std::make_shared<const ScoreCalcBalanceData>(
            ScoreCalcBalanceData::LoadFromFile(ContentDirectory::PathOf("balance/score.json"))));
}

// One template name stands for its whole group: if it is present, the group counts as registered
// and is skipped. Registering one of these names on its own beforehand would therefore leave the
// rest of its group out.
void RegisterRunTemplates(Engine::TemplateRegistry& registry) {
    if (!registry.Has(BallTemplateNames::MainBall)) RegisterBallTemplates(registry);
    if (!registry.Has("EnemyCell.Triangle")) RegisterEnemyTemplates(registry);
    if (!registry.Has("Gimmick.Slope45")) RegisterGimmickTemplates(registry);
    if (!registry.Has(ChargeNoticerTemplate)) RegisterHyperTemplates(registry);
    if (!registry.Has(UITweenTemplateNames::ClearText)) RegisterUITweenTemplates(registry);
    if (!registry.Has("AddScoreText")) RegisterPlayTemplates(registry);
}

// Creates and wires the objects but does not start a run, which is left to the caller. Data and
// templates go first because the builders below may read or spawn them.
Engine::GameObject& BuildPlayField(Engine::Scene& scene) {
    InstallRunContent();
    RegisterRunTemplates(scene.GetRuntime().Templates());
    SetEnemyCameraHooks();

    Engine::GameObject& root = scene.CreateObject("PlayField");
    Engine::Transform& rootT = root.GetTransform();

    // Spawn anchors first: everything below may spawn under them when created.
    Area& area = root.AddComponent<Area>();
    area.WeaponsParent = Engine::Ref<Engine::GameObject>(&Anchor(scene, rootT, "Weapons"));
    area.GimmicksParent = Engine::Ref<Engine::GameObject>(&Anchor(scene, rootT, "Gimmicks"));
    area.EnemiesParent = Engine::Ref<Engine::GameObject>(&Anchor(scene, rootT, "Enemies"));
    area.ItemHolderParent = Engine::Ref<Engine::GameObject>(&Anchor(scene, rootT, "ItemHolder"));
    area.CutSceneParent = Engine::Ref<Engine::GameObject>(&Anchor(scene, rootT, "CutScene"));
    // This anchor takes the ball's effects, such as the search ring. The balls themselves get the
    // separate Balls object below, which Area does not hold and PlayManager receives directly.
    area.BallParent_ = Engine::Ref<Engine::GameObject>(&Anchor(scene, rootT, "BallEffects"));
    area.TextEffectParent = Engine::Ref<Engine::GameObject>(&Anchor(scene, rootT, "TextEffects"));
    Engine::GameObject& balls = Anchor(scene, rootT, "Balls");

    Engine::GameObject& rig = BuildCameraRig(scene, &rootT);
    Engine::GameObject& fieldObject = BuildPlayfield(scene, &rootT);
    // May be null, so the wiring near the end checks it before use.
    Playfield* field = fieldObject.GetComponent<Playfield>();

    // The backdrop: the chapter's tinted back tile under the grid overlay.
    Engine::GameObject& backObject = scene.CreateObject("BackTile", &rootT);
    backObject.GetTransform().SetLocalPosition({0.0f, 0.0f, 10.0f});
    auto& backTile = backObject.AddComponent<Engine::SpriteRenderer>();
    backTile.Shape = Engine::Sprite::Rect({16.0f, 120.0f});
    backTile.Tint = Engine::Color(0.0f, 1.0f, 0.0f, 0.06f);
    // The lowest order set here, so the tile stays behind the tutorial pictures at -90.
    backTile.SortingOrder = -100;
    Engine::GameObject& grid = BuildBackgroundGrid(scene, &rootT);

    Engine::Canvas& canvas = Engine::Canvas::Create(scene, "PlayCanvas", 10);
    // The canvas is created on its own and then hung under the root, so it belongs to the play
    // view's hierarchy like the other objects.
    canvas.Owner().GetTransform().SetParent(&rootT);
    // Both references name the same canvas object, so UI spawned under either ends up in one
    // place.
    area.UIsParent = Engine::Ref<Engine::GameObject>(&canvas.Owner());
    area.MainCanvas = Engine::Ref<Engine::GameObject>(&canvas.Owner());

    // HUD: stage time at the top, the hyper pips under it (the gauge), the score below them with the run's
    // earnings to either side (clear of the clock), all on the strip drawn first; the camera keeps the field's top
    // below it (BallFollower).
    HudStrip(scene, "HudStrip", &canvas.Rect(), 0.0f, HudStripHeight);
    const Engine::Color cyan(0.55f, 0.95f, 1.0f, 1.0f);
    // Offsets count down from the top edge. The clock's box runs from 90 to about 192 units and
    // the score's from 305 to about 382, both within the strip's 400. A larger font or a lower
    // offset has to be checked against HudStripHeight.
    Engine::Text& timeText = HudText(scene, canvas, "StageTime", {0.5f, 1.0f}, {0, -90}, 64, cyan);
    Engine::Text& scoreText =
        HudText(scene, canvas, "Score", {0.5f, 1.0f}, {0, -305}, 48, Engine::Color(1.0f, 0.95f, 0.55f, 1.0f));
    // Gold and gems mirror each other: 40 units in from the left and right edges, level with the
    // score's top, in boxes of 400 units instead of the default 560.
    Engine::Text& goldText =
        HudText(scene, canvas, "Gold", {0.0f, 1.0f}, {40, -305}, 40, Engine::Color(1.0f, 0.85f, 0.3f, 1.0f), 400);
    Engine::Text& gemText =
        HudText(scene, canvas, "Gems", {1.0f, 1.0f}, {-40, -305}, 40, Engine::Color(0.6f, 0.8f, 1.0f, 1.0f), 400);

    // The run's signs and read-outs sit above the touch layer's pads.
    BuildTouchInput(scene, &canvas.Owner().GetTransform(), &rootT);
    Engine::Transform& canvasT = canvas.Owner().GetTransform();
    BuildReadyGoSigns(scene, &canvasT);
    BuildGameOverSign(scene, &canvasT);
    Engine::GameObject& heartView = BuildHeartCounter(scene, &canvasT);
    Engine::GameObject& bossView = BuildBossHPBar(scene, &canvasT);
    Engine::GameObject& clockView = BuildTimeAttackClock(scene, &canvasT);
    // The cut scene's area and camera sit on the warp's own stage beside the playfield.
    Engine::GameObject& warp = BuildStageWarp(scene, &rootT);
    // Copies the warp's position once. The anchor is not a child of the warp, so moving the warp
    // later would not carry it along.
    area.CutSceneParent->GetTransform().SetPosition(warp.GetTransform().Position());
    // Adds the cut-scene camera to the rig's list. If the rig has no Cam or the warp holds no such
    // camera, the list stays as it is.
    if (Cam* cam = rig.GetComponent<Cam>()) {
        if (auto* cutSceneCamera = warp.GetComponentInChildren<CameraStartEnabler>(true))
            cam->Cameras.emplace_back(cutSceneCamera);
    }

    // The run's managers, in the order their score handlers must run.
    Engine::GameObject& managers = scene.CreateObject("PlayManager", &rootT);
    // The display component sits on the clock's own text object and the controller on the
    // managers' object, so the time reaches the screen through a chain of references:
    // TimerController to TimerElement to Text.
    auto& timerDisplay = timeText.Owner().AddComponent<TimerElement>();
    timerDisplay.RestTimeDisplay = Engine::Ref<Engine::Text>(&timeText);
    auto& timer = managers.AddComponent<TimerController>();
    timer.TimerDisplay = Engine::Ref<TimerElement>(&timerDisplay);
    managers.AddComponent<ScoreManager>();
    auto& scores = managers.AddComponent<AddScoreManager>();
    scores.Scoreboard = Engine::Ref<Engine::Text>(&scoreText);
    auto& earnings = managers.AddComponent<EarningsManager>();
    earnings.GoldEarnings = Engine::Ref<Engine::Text>(&goldText);
    earnings.GemEarnings = Engine::Ref<Engine::Text>(&gemText);

    auto& play = managers.AddComponent<PlayManager>();
    BuildBallSearch(scene, managers, *area.BallParent_);
    // PlayManager is given the timer and the earnings by reference; the two score managers share
    // its object but are not handed over here.
    play.Timer_ = Engine::Ref<TimerController>(&timer);
    play.Earnings = Engine::Ref<EarningsManager>(&earnings);
    play.BallObjectsParent = Engine::Ref<Engine::GameObject>(&balls);
    // Copies of Area's references, so PlayManager and Area name the same parents for enemies and
    // gimmicks.
    play.EnemyObjectsParent = area.EnemiesParent;
    play.GimmickObjectsParent = area.GimmicksParent;
    // The three view builders return plain objects, so PlayManager holds these views as objects
    // and not as components.
    play.HeartCounterView = Engine::Ref<Engine::GameObject>(&heartView);
    play.BossHPView = Engine::Ref<Engine::GameObject>(&bossView);
    play.TimeAttackTimerView = Engine::Ref<Engine::GameObject>(&clockView);
    play.BackTile = Engine::Ref<Engine::SpriteRenderer>(&backTile);
    play.BackGrid = Engine::Ref<BackgroundGridOverlayController>(
        grid.GetComponentInChildren<BackgroundGridOverlayController>(true));
    // Without a Playfield the spawner, walls and catcher stay unset in PlayManager, and the rest
    // of the view is still built.
    if (field) {
        play.BallSpawnController_ = field->Spawner;
        play.WallResizer_ = field->Walls;
        play.Catcher = field->CatchArea;
    }
    // No builder here hands the counter back, so it is looked up through Instance, and the
    // reference holds whatever that returns at this moment.
    play.HyperCounter = Engine::Ref<HyperCounterController>(HyperCounterController::Instance());
    // Above the touch pads, so a press on them never works a flipper.
    PlayHudButtons::BuildPauseButton(scene, canvas.Rect(), play);
    PlayHudButtons::BuildTutorialButton(scene, canvas.Rect(), play);
    // Tutorial backgrounds: five pictures behind the stage, hidden until a tutorial layout shows them.
    for (std::size_t i = 0; i < play.TutorialBackImages.size(); ++i) {
        Engine::GameObject& image = scene.CreateObject("TutorialBack" + std::to_string(i), &rootT);
        auto& sprite = image.AddComponent<Engine::SpriteRenderer>();
        sprite.Shape = Engine::Sprite::Rect({4.0f, 4.0f});
        sprite.SortingOrder = -90;
        image.SetActive(false);
        play.TutorialBackImages[i] = Engine::Ref<Engine::SpriteRenderer>(&sprite);
    }
    // The root carries the whole view, canvas included, so the caller can reach PlayManager and
    // the other components by searching its children.
    return root;
}

}  // namespace Quorvel
