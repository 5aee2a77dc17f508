#pragma once
// The stage editor opened on the booted game over a copy of the content, and
// driven as a designer drives it: taps on its controls where they show, taps
// and drags on the board at world points.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ContentCopy.h"
#include "app/Bot.h"
#include "app/GameHarness.h"
#include "app/StageEditorOpener.h"
#include "editor/StageEditor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/host/ContentPaths.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace Quorvel::Testing {

namespace fs = std::filesystem;

class EditorSession {
public:
    EditorSession(const StageEditRequest& request, const fs::path& content, App::GameHarnessOptions options = {})
        : game(std::move(options)), bot(game) {
        std::string error;
        auto edit = App::ResolveEdit(request, content, error);
        if (!edit) Error = error;
        if (!edit || !bot.EnsurePlayView()) return;
        opener = &game.Runtime().AddSystem<App::StageEditorOpener>(*edit, content);
        game.RunUntil([this] { return opener->Opened(); }, 600);
        game.RunFrames(5);
    }
    StageEditor* Editor() const { return opener ? opener->Editor() : nullptr; }

    /// Taps the element named `name` (a button, a text field) where it shows on the screen.
    bool TapControl(const std::string& name) {
        for (Engine::RectTransform* rect : game.Runtime().GetScene().FindObjectsOfType<Engine::RectTransform>()) {
            if (rect->Owner().Name() != name || !rect->Owner().ActiveInHierarchy()) continue;
            const auto shown = Engine::UISystem::ScreenRectOf(*rect);
            if (!shown) return false;
            game.Tap(shown->Center());
            game.RunFrames(2);
            return true;
        }
        return false;
    }
    /// Types `text` as the keyboard would.
    void Type(const std::string& text) {
        if (Engine::InputSystem* input = Engine::InputSystem::Of(game.Runtime())) input->InjectText(text);
        game.RunFrames(2);
    }
    void TapWorld(Engine::Vec2 world) {
        game.Tap(StageEditor::WorldToScreen(world));
        game.RunFrames(2);
    }
    void DragWorld(Engine::Vec2 from, Engine::Vec2 to) {
        const Engine::Vec2 a = StageEditor::WorldToScreen(from);
        const Engine::Vec2 b = StageEditor::WorldToScreen(to);
        game.PointerDown(a);
        game.RunFrames(1);
        for (int i = 1; i <= 8; ++i) {
            game.PointerMove(a + (b - a) * (static_cast<float>(i) / 8.0f));
            game.RunFrames(1);
        }
        game.PointerUp(b);
        game.RunFrames(2);
    }
    std::string StatusText() const {
        const Engine::Text* status = Editor() ? Editor()->Status.Get() : nullptr;
        return status ? status->GetText() : "";
    }

    App::GameHarness game;
    App::Bot bot;
    App::StageEditorOpener* opener = nullptr;
    std::string Error;
};

}  // namespace Quorvel::Testing
