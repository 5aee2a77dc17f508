#pragma once
// Opens the stage editor as soon as the main scene is up: the stage tester is
// switched on for this process with the layout to edit (an empty board for a
// new one), endless play time and ball respawns, a run of its chapter starts
// as the lobby's start would, and the editor's saver and screen are built over
// the playfield. Only the developer's `edit` command and tests add it; nothing
// a player can reach creates a tester.

#include <filesystem>
#include <optional>
#include <string>

#include "editor/StageEditRequest.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "stage/StageDesignData.h"

namespace Quorvel {
class StageEditor;
}

namespace Quorvel::App {

struct ResolvedEdit {
    StageDesignData Layout;
    int Block = 0;
    bool Boss = false;
    /// The layout's name when it exists already.
    std::string Editing;
};

/// What `request` opens in the content under `contentDir`; nothing, with `error` saying why, for a stage no
/// chapter lists, a new layout whose name is taken, or a place that is out of range.
std::optional<ResolvedEdit> ResolveEdit(const StageEditRequest& request, const std::filesystem::path& contentDir,
                                        std::string& error);

class StageEditorOpener : public Engine::EngineSystem {
public:
    StageEditorOpener(ResolvedEdit edit, std::filesystem::path contentDir)
        : edit(std::move(edit)), contentDir(std::move(contentDir)) {}

    void OnAfterUpdate(Engine::Runtime& rt) override;
    /// The editor once it is open.
    StageEditor* Editor() const;
    bool Opened() const { return opened; }

private:
    ResolvedEdit edit;
    std::filesystem::path contentDir;
    int framesInScene = 0;
    int setupsBefore = -1;
    int framesSinceStart = 0;
    bool opened = false;
    Engine::Ref<StageEditor> editor;
};

}  // namespace Quorvel::App
