#pragma once
// The play view's touch layer on a 720 x 1480 screen (the design ratio, canvas
// scale 0.5) with a ball object, a temporary settings store, and functions to
// send gestures in screen pixels. Hooks, zone states and time factors are put
// back when the scene ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameTestRuntime.h"
#include "TempDir.h"
#include "controls/ControlledBall.h"
#include "controls/HyperInputController.h"
#include "controls/HyperInputControllerState.h"
#include "controls/InputStateManager.h"
#include "controls/TouchInputControls.h"
#include "controls/TouchInputManager.h"
#include "framework/TimeScaleManager.h"
#include "hyper/HyperCounterController.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FakeRenderDevice.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace Quorvel::Testing {

/// A fresh settings store in a temporary data directory, removed afterwards.
struct TemporarySettings {
    Engine::Testing::TempDir dir;
    TemporarySettings() {
        Engine::DataDirectory::SetOverride(dir.Path());
        Engine::SettingsStore::ResetDefault();
    }
    ~TemporarySettings() {
        Engine::DataDirectory::ClearOverride();
        Engine::SettingsStore::ResetDefault();
    }
};

struct ControlsScene {
    TemporarySettings settings;
    GameTestRuntime runtime;
    Engine::InputSystem& input = runtime.AddSystem<Engine::InputSystem>();
    Engine::UISystem& ui = runtime.AddSystem<Engine::UISystem>();
    Engine::Testing::FakeRenderDevice device{720, 1480};
    Engine::Canvas& canvas = Engine::Canvas::Create(runtime.GetScene(), "Canvas");
    Engine::GameObject& ball = runtime.GetScene().CreateObject("Ball");
    /// Owner of the test's event spies; dropped with the scene.
    Engine::GameObject& spy = runtime.GetScene().CreateObject("Spy");
    Engine::GameObject* touchInput = nullptr;

    ControlsScene() {
        runtime.SetScreenSize(720, 1480);
        ui.SetDevice(&device);
        ball.GetTransform().SetPosition({0.0f, -8.0f, 0.0f});
        ControlledBall::Override(Engine::Ref<Engine::GameObject>(&ball));
        touchInput = &BuildTouchInput(runtime.GetScene(), &canvas.Owner().GetTransform());
        runtime.RunFrame();
    }
    ~ControlsScene() {}

    TouchInputManager& Manager() { return *TouchInputManager::Instance(); }
    HyperCounterController& Gauge() { return *HyperCounterController::Instance(); }
    template <class T>
    T& Controller() {
        return *touchInput->GetComponentInChildren<T>(true);
    }
    Engine::GameObject& Find(const std::string& path) { return touchInput->GetTransform().Find(path)->Owner(); }

    void Pointer(Engine::PointerPhase phase, Engine::Vec2 pixels, int finger = 1) {
        input.InjectPointer(finger, phase, pixels);
        runtime.RunFrame();
    }
    /// Down at the first point, a move to each later one, up at the last.
    void Gesture(std::initializer_list<Engine::Vec2> path, int finger = 1) {
        const Engine::Vec2* last = nullptr;
        for (const Engine::Vec2& p : path) {
            Pointer(last ? Engine::PointerPhase::Move : Engine::PointerPhase::Down, p, finger);
            last = &p;
        }
        Pointer(Engine::PointerPhase::Up, *last, finger);
    }
};

}  // namespace Quorvel::Testing
