/*
 * Builds the sound library from a JSON index and answers lookups from the entries it kept.
 * LoadFile clears the old state and passes the parsed index to Load, which makes a single or multi
 * clip of each entry through ReadValue. ReadValue takes its sound from the rendered list, keyed by
 * the patch name as written, or else from RenderShared, whose cache serves the whole process.
 * Faulty entries are logged, counted in problems and skipped, so one mistake does not stop the
 * rest.
 */
#include "audio/AudioClipLibrary.h"

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "audio/MultiClipData.h"
#include "audio/SingleClipData.h"
#include "content/ContentDirectory.h"
#include "content/JsonContent.h"
#include "platform/audio/Synthesizer.h"
#include "platform/core/Log.h"

namespace Quorvel {

namespace {
constexpr const char* Category = "Audio";
}

// Load refuses a second entry for an identifier, so the first match is the only one it can have
// added. The pointer belongs to Clips and must not be kept across LoadFile, which clears the list.
const AudioClipData* AudioClipLibrary::Find(EClip clip) const {
    for (const auto& entry : Clips) {
        if (entry && entry->Clip == clip) return entry.get();
    }
    return nullptr;
}

// An empty result has two causes: no entry, which is logged here, or an entry that holds no sound,
// which is not.
std::optional<AudioClipValue> AudioClipLibrary::Get(EClip clip) const {
    const AudioClipData* entry = Find(clip);
    if (!entry) {
        Engine::Log::Error(Category, "the clip library has no entry for {} ({})", EnumName(clip),
                           static_cast<int>(clip));
        return std::nullopt;
    }
    return entry->GetData();
}

// patchProblems is written only when the patch is rendered; a cache hit leaves it alone, so the
// caller must set it to 0 first.
std::shared_ptr<const Engine::AudioClip> AudioClipLibrary::RenderShared(const std::string& path, int& patchProblems) {
    // Rendered clips are immutable, so every library of the process can share
    // them: a second game started in the same process (tests, a restart) does
    // not synthesize again. A patch that had problems is rendered again so its
    // messages are logged for each load.
    struct Rendered {
        std::shared_ptr<const Engine::AudioClip> clip;
        std::filesystem::file_time_type written;
    };
    static std::map<std::string, Rendered, std::less<>> cache;
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path, ec);
    // A hit needs a readable write time equal to the stored one, so a patch file edited between
    // two loads is rendered again.
    if (auto it = cache.find(path); it != cache.end() && !ec && it->second.written == written) {
        return it->second.clip;
    }
    patchProblems = 0;
    std::shared_ptr<const Engine::AudioClip> clip = Engine::Synthesizer::RenderFile(path, &patchProblems);
    if (patchProblems == 0 && !ec) {
        cache[path] = {clip, written};
    } else {
        // Drops what an earlier state of the file left behind, so the next load renders this path
        // anew.
        cache.erase(path);
    }
    return clip;
}

std::string AudioClipLibrary::DefaultIndexPath() {
    return ContentDirectory::PathOf("audio/clips.json");
}

// The result says only whether the index could be read and parsed. Bad entries still give true and
// show up in problems, while a failed read leaves the library empty.
bool AudioClipLibrary::LoadFile(const std::string& indexPath) {
    Clips.clear();
    rendered.clear();
    problems = 0;
    const std::optional<nlohmann::json> doc = JsonContent::ReadFile(indexPath, Category);
    if (!doc) {
        ++problems;
        return false;
    }
    // Patch names are taken relative to the index's own directory; the full path serves as the
    // label in messages.
    Load(*doc, std::filesystem::path(indexPath).parent_path().string(), indexPath);
    return true;
}

// Gives nothing only when the patch name is missing or not a string. Problems inside the patch are
// added to the count, but the value is still returned.
std::optional<AudioClipValue> AudioClipLibrary::ReadValue(const nlohmann::json& entry, const std::string& where,
                                                          const std::string& baseDirectory) {
    if (!entry.is_object() || !entry.contains("patch") || !entry["patch"].is_string()) {
        Engine::Log::Error(Category, "{}: \"patch\" must name a patch file", where);
        ++problems;
        return std::nullopt;
    }
    AudioClipValue value;
    value.Volume = JsonContent::ReadFloat(entry, "volume", value.Volume, 0.0f, 1.0f, where, Category);
    value.PitchVariance = JsonContent::ReadFloat(entry, "pitchVariance", 0.0f, 0.0f, 0.9f, where, Category);
    // Priority passes through a float, which holds whole numbers up to 256 exactly; the cast cuts
    // off a fraction, 12.7 giving 12.
    value.Priority = static_cast<int>(
        JsonContent::ReadFloat(entry, "priority", static_cast<float>(value.Priority), 0, 256, where, Category));
    const std::string patch = entry["patch"].get<std::string>();
    // Entries naming the same patch share one clip, and its problems are counted once. The text
    // must match exactly: "a.json" and "./a.json" miss each other here, but normalizing gives both
    // the same path for RenderShared.
    for (const auto& [path, clip] : rendered) {
        if (path == patch) {
            value.AudioClip = clip;
            return value;
        }
    }
    int patchProblems = 0;
    std::shared_ptr<const Engine::AudioClip> clip =
        RenderShared((std::filesystem::path(baseDirectory) / patch).lexically_normal().string(), patchProblems);
    problems += patchProblems;
    // The list takes its copy before the move below empties clip.
    rendered.emplace_back(patch, clip);
    value.AudioClip = std::move(clip);
    return value;
}

// Adds to Clips without clearing it, so identifiers already there win over the new index. A
// malformed index counts as one problem and returns before the check for missing sounds.
void AudioClipLibrary::Load(const nlohmann::json& index, const std::string& baseDirectory,
                            const std::string& sourceName) {
    if (!index.is_object() || !index.contains("clips") || !index["clips"].is_array()) {
        Engine::Log::Error(Category, "{}: \"clips\" must be an array of entries", sourceName);
        ++problems;
        return;
    }
    const nlohmann::json& list = index["clips"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        // Names the place in messages; the first variant of the third entry reads
        // "clips[2].variants[0]" after the source name.
        const std::string where = sourceName + ": clips[" + std::to_string(i) + "]";
        const std::optional<EClip> clip = entry.is_object() && entry.contains("clip") && entry["clip"].is_string()
                                              ? ParseEnum<EClip>(entry["clip"].get<std::string>())
                                              : std::nullopt;
        if (!clip) {
            Engine::Log::Error(Category, "{}: \"clip\" is not a sound identifier", where);
            ++problems;
            continue;
        }
        if (Find(*clip)) {
            Engine::Log::Error(Category, "{}: {} already has an entry; this one is ignored", where, EnumName(*clip));
            ++problems;
            continue;
        }
        // When "variants" is present, a "patch" beside it is not read, and volume, pitch variance
        // and priority come from each variant.
        if (entry.contains("variants")) {
            const nlohmann::json& variants = entry["variants"];
            std::vector<AudioClipValue> values;
            if (variants.is_array()) {
                for (std::size_t v = 0; v < variants.size(); ++v) {
                    if (auto value =
                            ReadValue(variants[v], where + ".variants[" + std::to_string(v) + "]", baseDirectory)) {
                        values.push_back(std::move(*value));
                    }
                }
            }
            // A value that is not an array, an empty array and a list of only bad variants all end
            // here. Two bad variants count three problems: one each, and one for the entry. A
            // partly bad list keeps its good ones.
            if (values.empty()) {
                Engine::Log::Error(Category, "{}: \"variants\" holds no playable sound", where);
                ++problems;
                continue;
            }
            Clips.push_back(std::make_unique<MultiClipData>(*clip, std::move(values)));
        } else if (auto value = ReadValue(entry, where, baseDirectory)) {
            Clips.push_back(std::make_unique<SingleClipData>(*clip, std::move(*value)));
        }
    }
    // Runs after all entries so that skipped ones are noticed too: a sound whose only entry lacks
    // a patch counts once in ReadValue and once here.
    for (EClip missing : MissingClips()) {
        Engine::Log::Error(Category, "{}: no entry for {}", sourceName, EnumName(missing));
        ++problems;
    }
}

// Checks the enum's own table, so a newly added identifier is reported until the index has an
// entry for it.
std::vector<EClip> AudioClipLibrary::MissingClips() const {
    std::vector<EClip> missing;
    for (const auto& e : EnumEntries<EClip>()) {
        if (!Find(e.value)) missing.push_back(e.value);
    }
    return missing;
}

}  // namespace Quorvel
