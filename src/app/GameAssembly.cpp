#include "app/GameAssembly.h"

#include <memory>

#include "ads/AdsManager.h"
#include "ads/RewardedAdView.h"
#include "app/BootAuditor.h"
#include "app/LoadingSpinner.h"
#include "audio/AudioTemplates.h"
#include "audio/ButtonAudioPlayer.h"
#include "balance/BalanceDataFormat.h"
#include "balance/DataLibrary.h"
#include "ball/BallTemplates.h"
#include "ball/ForceBalanceData.h"
#include "bonus/BonusTemplates.h"
#include "content/ContentDirectory.h"
#include "content/Library.h"
#include "data/Accessibility.h"
#include "data/PlayDataManager.h"
#include "data/RecordManager.h"
#include "enemies/EnemyTemplates.h"
#include "framework/LoadingManager.h"
#include "framework/RunManager.h"
#include "framework/TimeScaleManager.h"
#include "fx/UITweenTemplates.h"
#include "gimmicks/GimmickTemplates.h"
#include "hyper/HyperTemplates.h"
#include "items/ItemTemplates.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFlow.h"
#include "play/PlayField.h"
#include "play/PlayTemplates.h"
#include "play/ResultViews.h"
#include "play/ScoreCalcBalanceData.h"
#include "progression/BallSkinFloor.h"
#include "progression/DayPassChecker.h"
#include "progression/HyperViewBuilder.h"
#include "progression/ItemBoxResultController.h"
#include "progression/ItemBoxViewBuilder.h"
#include "progression/ProgressionContentInstall.h"
#include "progression/QuestListenerUpdater.h"
#include "progression/QuestManager.h"
#include "progression/QuestViewBuilder.h"
#include "progression/RankController.h"
#include "progression/RankPassManager.h"
#include "progression/RankViewer.h"
#include "replay/ReplayKeeper.h"
#include "services/GameServiceManager.h"
#include "services/SocialSdkManager.h"
#include "shop/ShopViewBuilder.h"
#include "shop/UIFirework.h"
#include "time/WorldTimeAPIReciever.h"
#include "time/WorldTimeReceiverBuilder.h"
#include "ui/ChapterEffectTemplates.h"
#include "ui/MainViewBuilder.h"
#include "ui/StatusViewerController.h"

namespace Quorvel::App {
namespace {

Engine::Text& AddLabel(Engine::Scene& scene, Engine::Canvas& canvas, const char* name, const char* value, float y,
                       float size, Engine::Color tint) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(scene, name, &canvas.Rect());
    rect.SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {1300, size * 1.6f});
    Engine::Text& text = rect.Owner().AddComponent<Engine::Text>();
    text.SetText(value);
    text.FontSize = size;
    text.Tint = tint;
    return text;
}

void BuildLoadingScene(Engine::Scene& scene) {
    Engine::GameObject& cameraObject = scene.CreateObject("LoadingCamera");
    cameraObject.AddComponent<Engine::Camera>();

    // A glowing dot circling a faint track under the title while the main scene loads.
    Engine::GameObject& mark = scene.CreateObject("LoadingMark");
    mark.GetTransform().SetPosition({0, -1.5f, 0});
    mark.AddComponent<LoadingSpinner>();
    auto& track = mark.AddComponent<Engine::SpriteRenderer>();
    track.Shape = Engine::Sprite::Ring(2.0f, 0.12f);
    track.Tint = Engine::Color(0.2f, 0.35f, 0.6f, 0.6f);
    Engine::GameObject& dot = scene.CreateObject("LoadingDot", &mark.GetTransform());
    dot.GetTransform().SetLocalPosition({0, 1.94f, 0});
    auto& glow = dot.AddComponent<Engine::SpriteRenderer>();
    glow.Shape = Engine::Sprite::Circle(0.22f);
    glow.Tint = Engine::Color(0.6f, 1.0f, 1.0f, 1.0f);
    glow.Glow = true;
    glow.GlowSize = 1.2f;
    glow.GlowColor = Engine::Color(0.2f, 0.8f, 1.0f, 1.0f);
    glow.SortingOrder = 1;

    Engine::Canvas& canvas = Engine::Canvas::Create(scene, "LoadingCanvas");
    AddLabel(scene, canvas, "Title", "QUORVEL", 420, 150, Engine::Color(0.75f, 0.95f, 1.0f, 1.0f));
    AddLabel(scene, canvas, "Status", "Loading", -520, 56, Engine::Color(0.45f, 0.75f, 0.95f, 0.9f))
        .Owner()
        .AddComponent<Engine::LocalizedText>(std::string("LOADING_STATUS"));

    // The trusted clock starts fetching now; it and the audio player live on in the main scene.
    BuildWorldTimeReceiver(scene, nullptr);
    BuildAudioManager(scene, nullptr);
    // Sign-in and the social SDK start with the program and live on in the main scene.
    scene.CreateObject("GameServiceManager").AddComponent<GameServiceManager>();
    scene.CreateObject("SocialSdkManager").AddComponent<SocialSdkManager>();
    scene.CreateObject("LoadingManager").AddComponent<LoadingManager>();
}

// Balance data read across subsystems; each is installed once per boot.
void InstallBalanceData() {
    ForceBalanceData::Install();
    // The item sheets: the upgrade screen, the lobby's item display, chests and the equipped item read them.
    ContentErrors itemErrors;  // each error is logged with its file and field
    Library::Set<ItemDataLibrary>(std::make_shared<const ItemDataLibrary>(
        LoadItemDataLibrary(ContentDirectory::PathOf("balance/items.json"), "balance/items.json", itemErrors)));
    Library::Set<ScoreCalcBalanceData>(std::make_shared<const ScoreCalcBalanceData>(
        ScoreCalcBalanceData::LoadFromFile(ContentDirectory::PathOf("balance/score.json"))));
}

void BuildGameScene(Engine::Scene& scene) {
    Engine::GameObject& library = scene.CreateObject("Library");
    library.AddComponent<TemplateLibrary>();
    library.AddComponent<ParticleLibrary>();
    library.AddComponent<Library>().LoadContent();
    // The player's records: the status display first, then the store, then the
    // records of play, so each finds what it reads when it is created.
    Engine::GameObject& playData = scene.CreateObject("PlayData");
    playData.AddComponent<StatusViewerController>();
    playData.AddComponent<PlayDataManager>();
    playData.AddComponent<RecordManager>();
    scene.CreateObject("RunManager").AddComponent<RunManager>();
    // Closes every run's recording and keeps its replay beside the saves.
    scene.CreateObject("ReplayKeeper").AddComponent<ReplayKeeper>();
    // Keeps a rewarded advertisement loaded for the shop and the result pages; its view draws the simulated ones.
    scene.CreateObject("AdsManager").AddComponent<AdsManager>();
    BuildRewardedAdView(scene);
    // The play view first: its camera rig serves every screen.
    Engine::GameObject& play = BuildPlayField(scene);
    // The main canvas with every view, the lobby and the popups, and the box-opening presentation over the views.
    BuildMainScreens(scene);
    ItemBoxResultController& gacha = BuildItemBoxView(scene);
    // Real views take the place of the placeholders registered under the same names.
    Engine::UIFlow& flow = Engine::UIFlow::Current();
    if (Engine::Canvas* hud = play.GetComponentInChildren<Engine::Canvas>(true))
        flow.RegisterView("Play", hud->Owner());
    if (Engine::GameObject* mainCanvas = scene.Find("MainCanvas")) {
        BuildResultView(scene, &mainCanvas->GetTransform());
        BuildTimeAttackResultView(scene, &mainCanvas->GetTransform());
        if (auto* rect = mainCanvas->GetComponent<Engine::RectTransform>()) {
            BuildHyperView(scene, rect);
            BuildShopView(scene, rect, &gacha);
        }
    }
    // Daily quests, ranks and the day change follow play from the main scene; their chests open on the
    // same presentation as the shop's.
    Engine::GameObject& progression = scene.CreateObject("Progression");
    QuestManager& quests = progression.AddComponent<QuestManager>();
    quests.GachaController = Engine::Ref<ItemBoxResultController>(&gacha);
    StyleQuestManager(quests);
    progression.AddComponent<QuestListenerUpdater>();
    progression.AddComponent<RankPassManager>().GachaController = Engine::Ref<ItemBoxResultController>(&gacha);
    // The score rank shows in the quest list's panel.
    progression.AddComponent<RankController>().Viewer =
        Engine::Ref<RankViewer>(scene.FindObjectOfType<RankViewer>(true));
    progression.AddComponent<DayPassChecker>();
    // The bonus track sits away from the playfield with a camera of its own.
    BuildBonusGame(scene, nullptr);
    // Every button clicks: those without a sound of their own get the click.
    ButtonAudioPlayer::AddToEveryButton(scene);
    // Last: once everything above has woken, every hook and flow binding must have its owner.
    scene.CreateObject("BootAudit").AddComponent<BootAuditor>();
}

}  // namespace

void BootGame(Engine::Runtime& runtime) {
    // The player's larger-text and motion choices hold from the first screen on.
    Accessibility::ApplyTextScale();
    Accessibility::ApplyMotion();
    InstallBalanceData();
    InstallProgressionContent();
    Engine::TemplateRegistry& templates = runtime.Templates();
    RegisterBallTemplates(templates);
    RegisterBonusTemplates(templates);  // after the ball's: the bonus ball is dressed by them
    RegisterEnemyTemplates(templates);
    RegisterGimmickTemplates(templates);
    RegisterHyperTemplates(templates);
    RegisterItemTemplates(templates);
    RegisterPlayTemplates(templates);
    RegisterAudioTemplates(templates);
    RegisterUITweenTemplates(templates);
    RegisterChapterEffectTemplates(templates);
    RegisterProgressionTemplates(templates);
    RegisterShopTemplates(templates);
    runtime.Scenes().Register(LoadingSceneName, BuildLoadingScene);
    runtime.Scenes().Register(LoadingManager::MainSceneName, BuildGameScene);
    runtime.Scenes().LoadScene(LoadingSceneName);
}

}  // namespace Quorvel::App
