#pragma once
// The clip library: one entry per sound identifier. Loaded from an index
// document ("audio/clips.json") whose entries name synthesizer patches; every
// patch is rendered once at load and shared by the entries that name it.
//
//   {"clips": [
//     {"clip": "UI_ButtonClick", "patch": "sfx/ui_buttonclick.json", "volume": 0.6, "pitchVariance": 0},
//     {"clip": "SFX_WallBound", "variants": [{"patch": "sfx/wall_bound_a.json", "volume": 0.7}, ...]}
//   ]}
//
// Bad entries are logged naming the file and the entry and skipped; an
// identifier without an entry is reported once at load.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "audio/AudioClipData.h"
#include "platform/core/Component.h"

namespace Quorvel {

class AudioClipLibrary final : public Engine::Component {
public:
    std::vector<std::unique_ptr<AudioClipData>> Clips;

    /// GetData() of the first entry for `clip`; nothing (with an error) when none serves it.
    std::optional<AudioClipValue> Get(EClip clip) const;
    const AudioClipData* Find(EClip clip) const;

    /// Replaces the entries with those of the index file. False when the file
    /// cannot be read at all (the library is then empty).
    bool LoadFile(const std::string& indexPath);
    /// As LoadFile from a parsed document; patch paths are relative to `baseDirectory`.
    void Load(const nlohmann::json& index, const std::string& baseDirectory, const std::string& sourceName);

    /// Identifiers that have no entry.
    std::vector<EClip> MissingClips() const;
    /// Problems found by the last load (bad entries and patch problems).
    int LoadProblems() const { return problems; }

    /// "audio/clips.json" under the content root.
    static std::string DefaultIndexPath();

private:
    static std::shared_ptr<const Engine::AudioClip> RenderShared(const std::string& path, int& patchProblems);
    std::optional<AudioClipValue> ReadValue(const nlohmann::json& entry, const std::string& where,
                                            const std::string& baseDirectory);
    int problems = 0;
    std::vector<std::pair<std::string, std::shared_ptr<const Engine::AudioClip>>> rendered;
};

}  // namespace Quorvel
