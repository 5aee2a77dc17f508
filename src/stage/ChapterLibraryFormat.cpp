/*
 * Reads the chapter list, then each chapter with its blocks and layouts, and connects the chapters
 * at the end. LoadChapterLibrary wraps a ChapterLoader, whose Load method drives the private steps
 * in that order. A problem is added to the shared error list and loading goes on with a default, a
 * corrected value or a gap, so one run can report many problems. The layout cache and the set of
 * failed names are shared by all chapters, which keeps a layout from being read again for each
 * block that names it.
 */
#include "stage/ChapterLibraryFormat.h"

#include <fmt/format.h>

#include <set>

#include "content/JsonFieldReader.h"
#include "content/JsonFile.h"
#include "stage/StageLayoutFormat.h"

namespace Quorvel {
namespace {

const char* const LibraryLabel = "chapters/library.json";

// A NextChapter name waiting to be resolved, since the chapter it names may come later in the
// list. The chapter pointer stays valid when its unique_ptr moves into the library, because only
// the ownership moves, not the object.
struct PendingLink {
    ChapterStagesData* chapter;
    std::string nextName;
};

// Made for a single Load call. It holds references to the error list and the layout cache, so both
// must outlive it.
class ChapterLoader {
public:
    ChapterLoader(std::filesystem::path dir, ContentErrors& errors, StageLayoutCache& layouts)
        : dir(std::move(dir)), errors(errors), layouts(layouts) {}

    ChapterStageDataLibrary Load() {
        ChapterStageDataLibrary library;
        auto root = ReadJsonFile(dir / "chapters" / "library.json", LibraryLabel, errors);
        if (!root) return library;
        JsonFieldReader r(*root, LibraryLabel, "", errors);
        r.RejectUnknown({"ChapterStages"});
        const Json* names = r.Array("ChapterStages", FieldNeed::Required);
        if (names == nullptr) return library;
        std::set<std::string> seen;
        for (std::size_t i = 0; i < names->size(); ++i) {
            std::string field = r.ElementPath("ChapterStages", i);
            if (!(*names)[i].is_string()) {
                errors.Add(LibraryLabel, field, "expected a chapter asset name (text)");
                continue;
            }
            std::string name = (*names)[i].get<std::string>();
            // The name is recorded before its file is read, so a second mention is reported as a
            // duplicate even if the first one failed to load.
            if (!seen.insert(name).second) {
                errors.Add(LibraryLabel, field, fmt::format("chapter \"{}\" is listed twice", name));
                continue;
            }
            if (auto chapter = LoadChapter(name)) {
                // This lookup must come before the push_back below, or the chapter would find
                // itself. A chapter with a repeated Chapter value is still kept, so other chapters
                // can link to it by name.
                if (const ChapterStagesData* other = library.GetChapter(chapter->Chapter)) {
                    errors.Add(LibraryLabel, field,
                               fmt::format("\"{}\" is {} like \"{}\"; only the first is played", name,
                                           EnumName(chapter->Chapter), other->Name));
                }
                library.ChapterStages.push_back(std::move(chapter));
            }
        }
        // Links wait until every listed chapter has been tried; resolving them inside the loop
        // would reject links to chapters further down the list.
        ResolveLinks(library);
        return library;
    }

private:
    // Returns null only when the file yields no JSON. Errors in single fields still give a
    // chapter, with defaults in their place.
    std::unique_ptr<ChapterStagesData> LoadChapter(const std::string& name) {
        std::string label = ChapterFileLabel(name);
        auto root = ReadJsonFile(dir / "chapters" / (name + ".asset"), label, errors);
        if (!root) return nullptr;
        auto c = std::make_unique<ChapterStagesData>();
        c->Name = name;
        JsonFieldReader r(*root, label, "", errors);
        r.RejectUnknown({"Chapter", "BaseTimeLimitSeconds", "StageBlocks", "NextChapter", "FirstStageNumber",
                         "LastStageNumber", "MemoArea"});
        c->Chapter = r.Enum("Chapter", EChapter::Chapter0, FieldNeed::Required);
        c->BaseTimeLimitSeconds = r.Float("BaseTimeLimitSeconds", 0.0f);
        // A negative limit is reported and then set to zero, so ChapterBaseTime does not go below
        // zero for a loaded chapter.
        if (c->BaseTimeLimitSeconds < 0.0f) {
            r.Error("BaseTimeLimitSeconds", "must not be negative");
            c->BaseTimeLimitSeconds = 0.0f;
        }
        c->FirstStageNumber = r.Int("FirstStageNumber", 1);
        c->LastStageNumber = r.Int("LastStageNumber", 100);
        c->MemoArea = r.String("MemoArea");
        if (const Json* blocks = r.Array("StageBlocks", FieldNeed::Required)) {
            for (std::size_t i = 0; i < blocks->size(); ++i) {
                JsonFieldReader br((*blocks)[i], label, r.ElementPath("StageBlocks", i), errors);
                c->StageBlocks.push_back(ReadBlock(br));
            }
        }
        CheckBlockIndexes(*c, r);
        // A missing member, null and an empty string all leave NextChapter null, which marks the
        // last chapter of a chain.
        if (const Json* next = r.Member("NextChapter"); next != nullptr && !next->is_null()) {
            if (!next->is_string()) {
                r.Error("NextChapter", "expected a chapter asset name (text) or null");
            } else if (!next->get_ref<const std::string&>().empty()) {
                links.push_back({c.get(), next->get<std::string>()});
            }
        }
        return c;
    }

    StageBlock ReadBlock(const JsonFieldReader& r) {
        StageBlock b;
        r.RejectUnknown({"BlockIndex", "NormalStageCount", "Stages", "BossStage", "ShuffleStages"});
        b.BlockIndex = r.Int("BlockIndex", 0, FieldNeed::Required);
        b.NormalStageCount = r.Int("NormalStageCount", 0);
        b.ShuffleStages = r.Bool("ShuffleStages", true);
        if (const Json* stages = r.Array("Stages", FieldNeed::Required)) {
            for (std::size_t i = 0; i < stages->size(); ++i) {
                // A layout that cannot be loaded is left out, so Stages may be shorter than the
                // JSON array and its positions may differ.
                if (auto layout = LayoutNamed((*stages)[i], r, r.ElementPath("Stages", i))) b.Stages.push_back(layout);
            }
        }
        if (const Json* boss = r.Member("BossStage", FieldNeed::Required)) {
            b.BossStage = LayoutNamed(*boss, r, r.FieldPath("BossStage"));
        }
        if (b.NormalStageCount < 0) {
            r.Error("NormalStageCount", "must not be negative");
            b.NormalStageCount = 0;
        }
        // Compares with the layouts that loaded, not with the names listed. If a shuffled block
        // asks for 3 stages and one of its 3 layouts is missing, the count is reported here too
        // and lowered to 2. Blocks that are not shuffled skip this check.
        if (b.ShuffleStages && b.NormalStageCount > static_cast<int>(b.Stages.size())) {
            r.Error("NormalStageCount",
                    fmt::format("draws {} stages but the block holds {}", b.NormalStageCount, b.Stages.size()));
            b.NormalStageCount = static_cast<int>(b.Stages.size());
        }
        return b;
    }

    // Turns a layout name into a shared layout: first from the cache, then from the failed names,
    // and only then from disk. Null means the problem has been reported, now or at an earlier
    // mention.
    StageLayoutPtr LayoutNamed(const Json& value, const JsonFieldReader& r, const std::string& field) {
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
            errors.Add(r.File(), field, "expected a stage layout asset name (text)");
            return nullptr;
        }
        const std::string& name = value.get_ref<const std::string&>();
        if (auto it = layouts.find(name); it != layouts.end()) return it->second;
        if (failed.contains(name)) return nullptr;  // reported when first named
        std::filesystem::path path = dir / "stages" / (name + ".asset");
        // Checked before loading so that the error points at the field that names the layout,
        // where the wrong name can be corrected.
        if (!std::filesystem::exists(path)) {
            errors.Add(r.File(), field,
                       fmt::format("stage layout \"{}\" does not exist ({})", name, StageFileLabel(name)));
            failed.insert(name);
            return nullptr;
        }
        auto layout = LoadStageDesignFile(path, StageFileLabel(name), errors);
        if (layout) {
            layouts.emplace(name, layout);
        } else {
            // Remembering the failure stops other blocks that name this layout from reading the
            // broken file again and repeating its errors.
            failed.insert(name);
        }
        return layout;
    }

    // Blocks are found by BlockIndex and not by position, so their order in the file does not
    // matter; the indexes themselves must run 0, 1, 2 and so on.
    void CheckBlockIndexes(const ChapterStagesData& c, const JsonFieldReader& r) {
        std::set<int> indexes;
        for (std::size_t i = 0; i < c.StageBlocks.size(); ++i) {
            if (!indexes.insert(c.StageBlocks[i].BlockIndex).second) {
                errors.Add(r.File(), r.ElementPath("StageBlocks", i) + ".BlockIndex",
                           fmt::format("block index {} is used twice", c.StageBlocks[i].BlockIndex));
            }
        }
        if (!indexes.contains(0)) {
            r.Error("StageBlocks", "there is no block with BlockIndex 0: the chapter cannot be started");
            return;
        }
        int expected = 0;
        // The set iterates in ascending order. Indexes 0, 1, 3 match expected at 0 and 1, then 3
        // meets an expected 2 and the message says the jump is from 1 to 3. Only the first gap is
        // reported.
        for (int index : indexes) {
            if (index != expected) {
                r.Error("StageBlocks", fmt::format("block indexes jump from {} to {}: blocks after the gap are never "
                                                   "played",
                                                   expected - 1, index));
                return;
            }
            ++expected;
        }
    }

    void ResolveLinks(ChapterStageDataLibrary& library) {
        for (const auto& link : links) {
            const ChapterStagesData* target = nullptr;
            for (const auto& c : library.ChapterStages) {
                // At most one chapter can match, because Load rejects repeated names.
                if (c->Name == link.nextName) target = c.get();
            }
            if (target == nullptr) {
                errors.Add(ChapterFileLabel(link.chapter->Name), "NextChapter",
                           fmt::format("chapter \"{}\" is not in the library", link.nextName));
                continue;
            }
            // Walking from the target must not come back to this chapter, or the run would never end.
            bool cycle = false;
            // The walk ends because each link was tested this way before it was set, so the links
            // made so far hold no cycle. If CH_1 already leads to CH_2, a link from CH_2 to CH_1
            // walks CH_1, CH_2 and is refused. A chapter naming itself is caught at the first
            // step.
            for (const ChapterStagesData* at = target; at != nullptr; at = at->NextChapter) {
                if (at == link.chapter) {
                    cycle = true;
                    break;
                }
            }
            if (cycle) {
                errors.Add(ChapterFileLabel(link.chapter->Name), "NextChapter",
                           fmt::format("linking to \"{}\" closes a cycle of chapters", link.nextName));
                continue;
            }
            link.chapter->NextChapter = target;
        }
    }

    std::filesystem::path dir;
    ContentErrors& errors;
    StageLayoutCache& layouts;
    std::set<std::string> failed;
    std::vector<PendingLink> links;
};

}  // namespace

std::string ChapterFileLabel(const std::string& chapterName) {
    return "chapters/" + chapterName + ".asset";
}
std::string StageFileLabel(const std::string& layoutName) {
    return "stages/" + layoutName + ".asset";
}

ChapterStageDataLibrary LoadChapterLibrary(const std::filesystem::path& contentDir, ContentErrors& errors,
                                           StageLayoutCache* layouts) {
    // Stands in when the caller passes no cache. It is declared before the loader, which keeps a
    // reference to it.
    StageLayoutCache local;
    ChapterLoader loader(contentDir, errors, layouts != nullptr ? *layouts : local);
    return loader.Load();
}

}  // namespace Quorvel
