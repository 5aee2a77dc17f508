/*
 * Turns a layout record and its target place into two JSON texts, tries both in a temporary copy
 * of the content and writes them to the real folders only when that check finds nothing wrong with
 * them. SaveLayout drives the work in a fixed order: existing file, chapter lookup, linking, trial
 * check, layout write, chapter write. The helpers above it build the texts, the edited chapter and
 * the trial folder. Each way out returns a LayoutSaveResult whose Term tells the caller which step
 * ended the save.
 */
#include "editor/LayoutSaver.h"

#include <unistd.h>

#include <atomic>
#include <system_error>

#include "content/JsonFile.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "stage/ChapterLibraryFormat.h"
#include "stage/ContentCheck.h"
#include "stage/StageLayoutFormat.h"

namespace Quorvel {

namespace {

namespace fs = std::filesystem;
constexpr const char* Category = "StageEditor";

// Builds the result for a save that wrote nothing: Saved and Linked keep their false defaults and
// File stays empty.
LayoutSaveResult Refused(std::string term, std::vector<std::string> arguments = {}) {
    LayoutSaveResult r;
    r.Term = std::move(term);
    r.Arguments = std::move(arguments);
    return r;
}

std::string FileText(const Json& document) {
    // Bytes that are not valid UTF-8 are replaced in the output; with the library's default
    // handler dump would throw on them instead.
    return document.dump(4, ' ', false, Json::error_handler_t::replace) + "\n";
}

/// A fresh directory for the check; removed by its destructor.
struct Scratch {
    fs::path Path;
    Scratch() {
        static std::atomic<int> counter{0};
        std::error_code ec;
        // The process id keeps two running editors apart and the counter keeps two checks in one
        // process apart.
        Path = fs::temp_directory_path(ec) /
               ("quorvel-layout-check-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // An earlier process with the same id may have left a folder of this name, and its old
        // files would be checked along with the new ones. Errors here are not reported; a folder
        // that could not be made shows up when the copies or writes into it fail.
        fs::remove_all(Path, ec);
        fs::create_directories(Path, ec);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(Path, ec);
    }
};

/// The chapter document with `name` in `block`; empty with `refusal` set when it cannot take it.
std::optional<Json> LinkedChapter(const Json& chapter, const std::string& name, const LayoutTarget& target,
                                  bool& changed, LayoutSaveResult& refusal) {
    // All edits go into this copy, so the caller's document stays as read, and everything outside
    // the touched block is carried over unchanged.
    Json doc = chapter;
    changed = false;
    Json* blocks = doc.contains("StageBlocks") && doc["StageBlocks"].is_array() ? &doc["StageBlocks"] : nullptr;
    if (!blocks) {
        // The check names what is wrong with the chapter's blocks.
        return doc;
    }
    int highest = -1;
    for (Json& block : *blocks) {
        // A block without a whole-number index counts as -1, which never raises `highest`.
        const int index = block.contains("BlockIndex") && block["BlockIndex"].is_number_integer()
                              ? block["BlockIndex"].get<int>()
                              : -1;
        highest = std::max(highest, index);
        if (index != target.Block) continue;
        if (target.Boss) {
            // `changed` stays false when the block already names this boss, and SaveLayout then
            // leaves the chapter file alone.
            if (!block.contains("BossStage") || block["BossStage"] != name) {
                block["BossStage"] = name;
                changed = true;
            }
            return doc;
        }
        // A missing or malformed list becomes an empty one, so the name is always appended below
        // and the repair is written with it.
        if (!block.contains("Stages") || !block["Stages"].is_array()) block["Stages"] = Json::array();
        for (const Json& listed : block["Stages"]) {
            if (listed == name) return doc;
        }
        block["Stages"].push_back(name);
        changed = true;
        return doc;
    }
    // Blocks are numbered without gaps, so a new one must follow the highest. With blocks 0, 1 and
    // 2 the next is 3, and a target of 5 is refused with the arguments "5" and "3". An empty list
    // leaves `highest` at -1, so the first block is 0.
    if (target.Block != highest + 1) {
        refusal = Refused("EDITOR_SAVE_BLOCK_GAP", {std::to_string(target.Block), std::to_string(highest + 1)});
        return std::nullopt;
    }
    if (!target.Boss) {
        refusal = Refused("EDITOR_SAVE_NO_BOSS", {std::to_string(target.Block)});
        return std::nullopt;
    }
    // A new block starts with its boss; the normal stages added later are all played, in order.
    Json block = Json::object();
    block["BlockIndex"] = target.Block;
    block["NormalStageCount"] = 0;
    block["Stages"] = Json::array();
    block["BossStage"] = name;
    block["ShuffleStages"] = false;
    blocks->push_back(std::move(block));
    changed = true;
    return doc;
}

bool CopyFolder(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // A folder the content does not have is no failure; the check simply runs without it.
    if (!fs::exists(from, ec)) return true;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    return !ec;
}

}  // namespace

LayoutSaveResult SaveLayout(const StageDesignData& layout, const LayoutTarget& target) {
    const std::string& name = layout.Name;
    const fs::path stageFile = target.ContentDir / "stages" / (name + ".asset");
    std::error_code ec;
    // An existing file may be replaced in two cases: it is the layout that was opened, or
    // overwriting was allowed. A new layout has an empty Editing, so any file already bearing its
    // name needs the permission.
    if (fs::exists(stageFile, ec) && name != target.Editing && !target.Overwrite)
        return Refused("EDITOR_SAVE_EXISTS", {name});

    ContentErrors readErrors(false);
    const ChapterStageDataLibrary library = LoadChapterLibrary(target.ContentDir, readErrors);
    const ChapterStagesData* chapter = library.GetChapter(target.Chapter);
    if (!chapter) return Refused("EDITOR_SAVE_NO_CHAPTER", {std::to_string(static_cast<int>(target.Chapter))});
    const std::string chapterLabel = ChapterFileLabel(chapter->Name);
    const fs::path chapterFile = target.ContentDir / chapterLabel;
    ContentErrors chapterErrors(false);
    // The chapter is read a second time as plain JSON because LinkedChapter edits the document
    // itself; the library is needed just to find which file belongs to the chapter.
    const std::optional<Json> chapterDoc = ReadJsonFile(chapterFile, chapterLabel, chapterErrors);
    if (!chapterDoc) return Refused("EDITOR_SAVE_NO_CHAPTER", {std::to_string(static_cast<int>(target.Chapter))});
    bool chapterChanged = false;
    LayoutSaveResult refusal;
    const std::optional<Json> linked = LinkedChapter(*chapterDoc, name, target, chapterChanged, refusal);
    if (!linked) return refusal;

    // Both texts are made once and used for the trial and the real write alike, so what is written
    // is exactly what was checked.
    const std::string layoutText = FileText(WriteStageDesign(layout));
    const std::string chapterText = FileText(*linked);

    // The content as it would be after the save, checked before anything is written.
    {
        // Lives until the end of this block, so the trial folder is gone before the real files are
        // written and also after an early return.
        Scratch scratch;
        bool copied = true;
        for (const char* folder : {"chapters", "stages", "balance", "editor"})
            copied = CopyFolder(target.ContentDir / folder, scratch.Path / folder) && copied;
        const bool staged = copied &&
                            Engine::AtomicFile::Write(scratch.Path / "stages" / (name + ".asset"), layoutText).ok &&
                            Engine::AtomicFile::Write(scratch.Path / chapterLabel, chapterText).ok;
        if (!staged) return Refused("EDITOR_SAVE_CHECK_FAILED", {scratch.Path.string()});
        const ContentCheckReport report = CheckContent(scratch.Path);
        const std::string layoutLabel = StageFileLabel(name);
        LayoutSaveResult result;
        for (const ContentError& e : report.Errors.Errors()) {
            // A problem in the chapter library counts as ours too, although the save does not
            // write that file. Anything else is only passed on in OtherProblems.
            const bool ours = e.File == layoutLabel || e.File == chapterLabel || e.File == "chapters/library.json";
            (ours ? result.Problems : result.OtherProblems).push_back(e.ToString());
        }
        if (!result.Problems.empty()) {
            for (const std::string& problem : result.Problems)
                Engine::Log::Warning(Category, "{} is not saved: {}", name, problem);
            result.Term = "EDITOR_SAVE_REFUSED";
            result.Arguments = {name, result.Problems.front()};
            return result;
        }
        refusal = result;  // keeps the other files' problems for the report
    }

    const Engine::FileResult written = Engine::AtomicFile::Write(stageFile, layoutText);
    if (!written.ok) {
        Engine::Log::Error(Category, "{} is not saved: {}", name, written.error);
        return Refused("EDITOR_SAVE_WRITE_FAILED", {name, written.error});
    }
    LayoutSaveResult result;
    result.OtherProblems = std::move(refusal.OtherProblems);
    result.File = stageFile;
    // False when the chapter already listed the layout; its file is then not rewritten and Linked
    // stays false.
    if (chapterChanged) {
        const Engine::FileResult chapterWritten = Engine::AtomicFile::Write(chapterFile, chapterText);
        // The layout is on disk by now, so this still reports Saved; the Term and a false Linked
        // tell the caller that the chapter lacks it.
        if (!chapterWritten.ok) {
            Engine::Log::Error(Category, "{} is saved but {} could not list it: {}", name, chapterLabel,
                               chapterWritten.error);
            result.Saved = true;
            result.Term = "EDITOR_SAVED_NOT_LISTED";
            result.Arguments = {name, chapterLabel};
            return result;
        }
        result.Linked = true;
    }
    Engine::Log::Info(Category, "saved {} ({}{})", name, stageFile.string(),
                      chapterChanged ? ", now listed by " + chapterLabel : std::string());
    result.Saved = true;
    result.Term = "EDITOR_SAVED";
    result.Arguments = {name};
    return result;
}

}  // namespace Quorvel
