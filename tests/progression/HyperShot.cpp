// Renders the upgrade screen offscreen at the phone's aspect and writes PNGs
// of its ability tab and its item tab: a quick look at the neon style without
// the rest of the game.
//   hyper_shot OUT_DIR

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameTestRuntime.h"
#include "ShotFiles.h"
#include "balance/BalanceDataFormat.h"
#include "ball/BallSkinLibrary.h"
#include "ball/BallTemplates.h"
#include "content/ContentDirectory.h"
#include "content/Library.h"
#include "data/PlayDataManager.h"
#include "data/RecordManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/host/ContentPaths.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderDevice.h"
#include "platform/services/ServicesSystem.h"
#include "platform/storage/DataDirectory.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFlow.h"
#include "platform/ui/UISystem.h"
#include "progression/BallSkinFloor.h"
#include "progression/HyperManager.h"
#include "progression/HyperManagerState.h"
#include "progression/HyperViewBuilder.h"
#include "progression/ItemGradeSkinLibrary.h"
#include "progression/ItemSlotElement.h"
#include "ui/StatusViewerController.h"

using namespace Quorvel;

namespace {

// Searches depth first, starting with the root itself, and returns the first object with that name
// in child order. It gives nullptr when there is none, so each caller tests the result before
// using it.
Engine::GameObject* Find(Engine::Transform& root, const std::string& name) {
    if (root.Owner().Name() == name) return &root.Owner();
    for (Engine::Transform* child : root.Children()) {
        if (Engine::GameObject* found = Find(*child, name)) return found;
    }
    return nullptr;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: hyper_shot OUT_DIR\n");
        return 2;
    }
    // Comes before the runtime and the renderer exist, because SDL chooses its drivers when it is
    // initialised.
    Testing::UseDummyDrivers();
    const std::filesystem::path out = argv[1];
    const std::filesystem::path data = out / "data";
    std::filesystem::create_directories(data);
    // Player data goes under OUT_DIR/data, so a run leaves the usual save alone. The folder may
    // already exist and is not emptied here.
    Engine::DataDirectory::SetOverride(data);

    GameTestRuntime rt;
    Engine::RenderSystem* renderSystem = Testing::AddOffscreenRender(rt);
    // Without an offscreen renderer there is nothing to capture. Failures end with 1, while a
    // missing argument ends with 2.
    if (!renderSystem) return 1;
    Engine::RenderSystem& render = *renderSystem;
    rt.AddSystem<Engine::ServicesSystem>();
    rt.AddSystem<Engine::UISystem>();
    rt.SetScreenSize(Testing::ShotWidth, Testing::ShotHeight);
    Engine::UIFlow::Current().LoadContent();

    ContentErrors errors;
    Library::Set<ItemDataLibrary>(std::make_shared<const ItemDataLibrary>(
        LoadItemDataLibrary(ContentDirectory::PathOf("balance/items.json"), "balance/items.json", errors)));
    Library::Set<AbilityDataLibrary>(std::make_shared<const AbilityDataLibrary>(
        LoadAbilityDataLibrary(ContentDirectory::PathOf("balance/abilities.json"), "balance/abilities.json", errors)));
    // Skins and balance tables are installed before the store objects and the view are created,
    // the same order the test fixture uses.
    ItemGradeSkinLibrary::Install();
    BallSkinLibrary::Install();

    Engine::Scene& scene = rt.GetScene();
    Engine::GameObject& worldCamera = scene.CreateObject("Camera");
    worldCamera.AddComponent<Engine::Camera>();
    Engine::GameObject& store = scene.CreateObject("PlayData");
    store.AddComponent<StatusViewerController>();
    store.AddComponent<PlayDataManager>();
    store.AddComponent<RecordManager>();
    Engine::Canvas& canvas = Engine::Canvas::Create(scene, "Canvas");
    // Both sets of templates are registered before BuildHyperView runs, so the view can be built
    // from them.
    RegisterBallTemplates(rt.Templates());
    RegisterProgressionTemplates(rt.Templates());
    Engine::GameObject& view = BuildHyperView(scene, &canvas.Rect());
    // One frame lets the new components start before the static PlayDataManager calls below.
    rt.RunFrame();

    // A player with some gold, two levels of one ability and a few items, one of them equipped.
    PlayDataManager::UpdateGold(1500, true);
    // The call returns a pointer to the stored record, so this writes the level directly, without
    // paying for an upgrade. It happens before the view is shown.
    PlayDataManager::GetAbilityPlayData(EAbility::TIMELIMIT)->Level = 2;
    // Three clocks and one knife make four items of two kinds, so the item tab has a repeated item
    // to show. The knife must be added before it can be equipped.
    for (EItem item : {EItem::CLOCK, EItem::CLOCK, EItem::CLOCK, EItem::KNIFE}) PlayDataManager::AddItem(item);
    PlayDataManager::EquipItem(EItem::KNIFE);
    Engine::UIFlow::Current().ShowView(std::string(HyperViewNames::Hyper));
    // Half a second at 60 frames per second, so the view can open and settle before the picture is
    // taken.
    rt.RunFrames(30);
    if (!Testing::SaveFrame(rt, render, out / "hyper_abilities.png")) return 1;

    // Invokes the button's own click event, so the tab changes through the same handlers as a real
    // tap. If no such object is found the step is skipped and the picture is still taken.
    if (Engine::GameObject* tab = Find(view.GetTransform(), "ItemTab"))
        tab->GetComponent<Engine::Button>()->OnClick.Invoke();
    if (!HyperManager::State().ListItemRows.empty()) HyperManager::State().ListItemRows[1].Slot->OnClickItem();
    rt.RunFrames(10);
    if (!Testing::SaveFrame(rt, render, out / "hyper_items.png")) return 1;

    // The skin tab, the camera slid from the selected skin to the star ball.
    if (Engine::GameObject* tab = Find(view.GetTransform(), "SkinTab")) {
        tab->GetComponent<Engine::Button>()->OnClick.Invoke();
    }
    // Gives the skin tab a few frames to open before its arrow button is looked up and pressed.
    rt.RunFrames(5);
    // The browser starts at the selected skin, index 0 for a fresh player, and each press moves
    // one ball to the right. The enum value of Star is therefore the number of presses needed.
    for (int i = 0; i < static_cast<int>(EBallName::Star); ++i) {
        if (Engine::GameObject* right = Find(view.GetTransform(), "RightButton")) {
            right->GetComponent<Engine::Button>()->OnClick.Invoke();
        }
    }
    // The presses come without frames between them, so the camera makes its whole slide here. One
    // second is meant to outlast it, or the picture would show it between two balls.
    rt.RunFrames(60);
    if (!Testing::SaveFrame(rt, render, out / "hyper_skinfloor.png")) return 1;
    Engine::DataDirectory::ClearOverride();
    return 0;
}
