/*
 * Builds a playable bonus game for tests and steps it by frames, at 60 frames to a second. The
 * constructor sets up the systems, the save directory and the templates before it builds the game,
 * then runs one frame; Play goes through Prepare before it starts the game.
 */
#include "bonus/BonusField.h"

#include <cstdlib>

#include "ball/BallTemplates.h"
#include "bonus/BonusTemplates.h"
#include "content/ContentDirectory.h"
#include "data/PlayDataManager.h"
#include "data/PlayDataManagerState.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "framework/TimeScaleManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/storage/DataDirectory.h"
#include "platform/ui/UISystem.h"

namespace Quorvel::Testing {

namespace {
Engine::PhysicsSettings ProjectPhysics() {
    return Engine::PhysicsSettings::LoadFile(ContentDirectory::PathOf("physics.json"));
}
}  // namespace

BonusField::BonusField(bool withUI)
    : physics(rt.AddSystem<Engine::PhysicsSystem>(ProjectPhysics())), input(rt.AddSystem<Engine::InputSystem>()) {
    if (withUI) {
        screen = std::make_unique<Engine::Testing::FakeRenderDevice>(720, 1480);
        rt.SetScreenSize(720, 1480);
        rt.AddSystem<Engine::UISystem>().SetDevice(screen.get());
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-bonus-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so `pattern` then holds the real path. If it
    // fails, `dataDir` stays empty, no override is set and the destructor removes nothing.
    if (mkdtemp(pattern.data())) {
        dataDir = pattern;
        Engine::DataDirectory::SetOverride(dataDir);
    }
    RegisterBallTemplates(rt.Templates());
    RegisterBonusTemplates(rt.Templates());
    spy = &rt.GetScene().CreateObject("TestSpy").AddComponent<Engine::Component>();
    Engine::GameObject& root = BuildBonusGame(rt.GetScene(), nullptr);
    manager = root.GetComponent<BonusGameManager>();
    board = manager->Board.Get();
    ball = manager->Ball.Get();
    slider = board->BallSlider_.Get();
    mover = board->WaveMover_.Get();
    rt.RunFrame();
}

BonusField::~BonusField() {
    Engine::DataDirectory::ClearOverride();
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
}

void BonusField::Pointer(Engine::PointerPhase phase, Engine::Vec2 pixels) {
    input.InjectPointer(1, phase, pixels);
    rt.RunFrame();
}

float BonusField::PlatformY() const {
    // A local position, so the value does not depend on where the platform's parent stands.
    return board->Platform->GetTransform().LocalPosition().y;
}

void BonusField::Prepare(bool viaCutscene) {
    Events().QV.RunBonusGame.Invoke(viaCutscene);
    // Runs 60 frames, the time the ball is given to arrive before StartBonusGame may follow.
    Seconds(1.0);
}

void BonusField::Play(bool viaCutscene) {
    Prepare(viaCutscene);
    manager->StartBonusGame();
}

bool BonusField::RunUntilHandedBack(double seconds) {
    // The board's object going inactive is the sign of the hand-back. The frame limit is cut down,
    // not rounded as in Seconds: 0.33 seconds gives 19 frames here and 20 there.
    return rt.RunUntil([this] { return !board->Owner().ActiveSelf(); }, static_cast<int>(seconds * 60.0));
}

}  // namespace Quorvel::Testing
