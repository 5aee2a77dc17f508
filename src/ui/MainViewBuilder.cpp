/*
 * Assembles the main scene in one pass: shared services first, then world objects, then one canvas
 * for the views and another for the popups. The order matters, because the lobby view takes an
 * anchor out of the ball cage and so the cage is built before it. Language picks flow through a
 * callback into the settings store.
 */
#include "ui/MainViewBuilder.h"

#include "camera/Cam.h"
#include "content/ChapterSkinData.h"
#include "fx/ViewBuilderKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIFlow.h"
#include "services/LeaderboardManager.h"
#include "services/LeaderboardViewBuilder.h"
#include "ui/CutSceneViewBuilder.h"
#include "ui/LobbyTemplates.h"
#include "ui/LobbyViewBuilder.h"
#include "ui/PlaceholderViewBuilder.h"
#include "ui/PopupViewBuilder.h"

namespace Quorvel {
namespace {

constexpr std::string_view LanguageKey = "lang";

// Restores the language the player picked in the settings and stores every later pick.
void UsePlayersLanguage() {
    Engine::Localization& locale = Engine::Localization::Current();
    Engine::SettingsStore& store = Engine::SettingsStore::Default();
    // Without a stored pick the current language stays as it is.
    if (store.HasKey(LanguageKey)) locale.SetLanguage(store.GetString(LanguageKey));
    // Set after the restore, so on the first build applying the stored language does not write it
    // back through this callback. The lambda captures nothing and fetches the store at each pick,
    // so it can outlive this function.
    locale.SetPersistCallback([](const std::string& language) {
        Engine::SettingsStore& settings = Engine::SettingsStore::Default();
        settings.SetString(LanguageKey, language);
        settings.Save();
    });
}

}  // namespace

void BuildMainScreens(Engine::Scene& scene) {
    Engine::UIFlow& flow = Engine::UIFlow::Current();
    // Loaded before any view is built, since the placeholder builder registers its views with this
    // same flow object.
    flow.LoadContent();
    UsePlayersLanguage();
    ChapterSkinLibrary::Install();
    RegisterLobbyTemplates(scene.GetRuntime().Templates());

    // A play view built in the same scene brings its camera rig (its Cam wakes after the build).
    if (!Cam::HasInstance() && !scene.FindObjectOfType<Cam>(true)) {
        Engine::GameObject& cameraObject = scene.CreateObject("MainCamera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        cameraObject.AddComponent<Engine::Camera>().BackgroundColor = ViewBuilderKit::Palette::Night;
    }

    Engine::GameObject& cage = BuildLobbyCage(scene, nullptr);
    // The anchor is the cage's first child. A cage without children gives null, which means a
    // lobby without a ball.
    Engine::Transform* cageAnchor =
        cage.GetTransform().Children().empty() ? nullptr : cage.GetTransform().Children()[0];

    Engine::Canvas& canvas = Engine::Canvas::Create(scene, "MainCanvas", 0);
    canvas.Expand = true;
    // The two flags are Opaque and BackButton: "Hyper" gets a filled background and a back button,
    // while "Play" has neither and leaves the world visible.
    const PlaceholderView placeholders[] = {
        {"Play", "VIEW_PLAY_TITLE", "VIEW_PLAY_BODY", false, false},
        {"Result", "VIEW_RESULT_TITLE", "VIEW_RESULT_BODY", true, false},
        {"TimeAttackResult", "VIEW_TIMEATTACKRESULT_TITLE", "VIEW_TIMEATTACKRESULT_BODY", true, false},
        // The bonus track draws its own coin counter at the top, where a header would cover it.
        {"Bonus", "", "", false, false},
        {"Hyper", "VIEW_HYPER_TITLE", "VIEW_HYPER_BODY", true, true},
    };
    BuildLobbyView(scene, &canvas.Rect(), cageAnchor);
    for (const PlaceholderView& view : placeholders) BuildPlaceholderView(scene, &canvas.Rect(), view);
    BuildCutSceneView(scene, &canvas.Rect());

    Engine::Canvas& popupCanvas = Engine::Canvas::Create(scene, "PopupCanvas", 20);
    popupCanvas.Expand = true;
    BuildPopups(scene, &popupCanvas.Rect());
    // The leaderboard popup needs its manager at build time, so a LeaderboardManager added to the
    // scene later gets no popup from here.
    if (LeaderboardManager* boards = scene.FindObjectOfType<LeaderboardManager>(true))
        BuildLeaderboardPopup(scene, &popupCanvas.Rect(), *boards);
}

}  // namespace Quorvel
