#pragma once
// Builds the stage editor's screen over the playfield: the board that takes
// presses and drags, the frame round the selected piece, the toolbar (undo,
// redo, snapping, rotation, delete, ceiling, test launch, tuning, save), the
// palette of every gimmick type and enemy template, the status line, and the
// tuning panel. Built in the game's own UI toolkit, so it draws with the one
// renderer and works headless for tests and journeys.

#include <filesystem>
#include <memory>

#include "platform/core/Scene.h"
#include "stage/StageDesignData.h"

namespace Quorvel {

class StageBuilderTemplateLibrary;
class StageDesignSaver;
class StageEditor;

struct StageEditorSetup {
    /// The content folder a save writes into.
    std::filesystem::path ContentDir;
    /// The layout opened, or the new layout's name and place.
    StageDesignData Layout;
    bool Boss = false;
    int Block = 0;
    /// The layout's name when it already exists in the content (saving over it needs no permission).
    std::string Editing;
    std::shared_ptr<const StageBuilderTemplateLibrary> Templates;
};

/// The editor's saver and screen in `scene`, which must hold the playfield; returns the editor.
StageEditor& BuildStageEditor(Engine::Scene& scene, const StageEditorSetup& setup);

}  // namespace Quorvel
