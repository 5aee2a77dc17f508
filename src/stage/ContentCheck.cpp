/*
 * Runs the content checks in sequence and gathers their findings in one report. CheckContent loads
 * the chapters first, which fills a layout cache; CheckUnreferencedLayouts adds the remaining
 * files, and the clearing check, the totals and the body ranking then work on that cache, so this
 * order matters. The editor, balance and locale checks read their own files. The checks add to the
 * same error list instead of stopping at the first problem, and RunContentCheck turns the report
 * into text and an exit code.
 */
#include "stage/ContentCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "balance/BalanceDataFormat.h"
#include "content/JsonFile.h"
#include "stage/ChapterLibraryFormat.h"
#include "stage/StageBuilderTemplateLibrary.h"
#include "stage/StageLayoutFormat.h"
#include "types/EChest.h"
#include "types/EItemGrade.h"

namespace Quorvel {
namespace {

const char* const ItemsLabel = "balance/items.json";
const char* const AbilitiesLabel = "balance/abilities.json";
const char* const RandomBoxLabel = "balance/randombox.json";

// Layout files that no chapter names are still read, so a broken file is found before anyone links it.
void CheckUnreferencedLayouts(const std::filesystem::path& dir, StageLayoutCache& layouts, ContentErrors& errors) {
    std::error_code ec;
    std::filesystem::path stages = dir / "stages";
    // A missing folder is no error here; a chapter that names a layout in it has already reported
    // that layout.
    if (!std::filesystem::is_directory(stages, ec)) return;
    // Directory iteration has no defined order. Sorting the paths first keeps the order of the
    // error messages the same from run to run.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(stages, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".asset") files.insert(entry.path());
    }
    for (const auto& path : files) {
        std::string name = path.stem().string();
        if (layouts.contains(name)) continue;
        // Adding the layout to the cache brings it under the later checks and into the totals,
        // though no chapter uses it.
        if (auto layout = LoadStageDesignFile(path, StageFileLabel(name), errors)) layouts.emplace(name, layout);
    }
}

// The grades a chest can give: those with a positive rate, and Normal whenever a row's rates leave room for
// the fallback draw (they sum below 1).
std::set<EItemGrade> ChestGrades(const std::filesystem::path& dir, ContentErrors& errors) {
    std::set<EItemGrade> grades;
    auto root = ReadJsonFile(dir / "balance" / "randombox.json", RandomBoxLabel, errors);
    // An empty set makes CheckBalance compare no grades, so an unreadable file does not cause
    // further errors about items.
    if (!root) return grades;
    JsonFieldReader r(*root, RandomBoxLabel, "", errors);
    r.RejectUnknown({"RandomBoxData"});
    const Json* rows = r.Array("RandomBoxData", FieldNeed::Required);
    if (rows == nullptr) return grades;
    std::set<EChest> chests;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        JsonFieldReader row((*rows)[i], RandomBoxLabel, r.ElementPath("RandomBoxData", i), errors);
        row.RejectUnknown({"ChestType", "Rate"});
        // If the chest type cannot be parsed, the row's rates are still read and checked, but the
        // row does not count towards any chest.
        if (auto chest = row.ParseEnumOr("ChestType", EChest::AD, FieldNeed::Required)) {
            if (!chests.insert(*chest).second)
                row.Error("ChestType", fmt::format("{} has a second row", EnumName(*chest)));
        }
        const Json* rates = row.Array("Rate", FieldNeed::Required);
        if (rates == nullptr) continue;
        double sum = 0.0;
        for (std::size_t k = 0; k < rates->size(); ++k) {
            JsonFieldReader rate((*rates)[k], RandomBoxLabel, row.ElementPath("Rate", k), errors);
            rate.RejectUnknown({"Grade", "Rate"});
            auto grade = rate.ParseEnumOr("Grade", EItemGrade::Normal, FieldNeed::Required);
            float p = rate.Float("Rate", 0.0f, FieldNeed::Required);
            if (p < 0.0f || p > 1.0f) rate.Error("Rate", "a probability must lie in 0..1");
            sum += p;
            // A grade listed with rate 0 can never be drawn, so it needs no item.
            if (grade && p > 0.0f) grades.insert(*grade);
        }
        // The tolerance of 0.0001 absorbs rounding, since decimal rates such as 0.1 have no exact
        // float form. Rates of 0.7 and 0.2 sum to 0.9, which passes here but adds Normal below for
        // the remaining 0.1.
        if (sum > 1.0 + 1e-4) row.Error("Rate", fmt::format("rates add up to {:.4f}, more than 1", sum));
        if (sum < 1.0 - 1e-4) grades.insert(EItemGrade::Normal);
    }
    // Walks the enum and not the rows, so a chest that the file leaves out is noticed.
    for (const auto& e : EnumEntries<EChest>()) {
        if (!chests.contains(e.value)) r.Error("RandomBoxData", fmt::format("chest {} has no rate row", e.name));
    }
    return grades;
}

void CheckBalance(const std::filesystem::path& dir, ContentErrors& errors) {
    ItemDataLibrary items = LoadItemDataLibrary(dir / "balance" / "items.json", ItemsLabel, errors);
    // Loaded only for the errors it records; the result is dropped.
    LoadAbilityDataLibrary(dir / "balance" / "abilities.json", AbilitiesLabel, errors);
    // Grades held by at least one item. Each grade a chest can give must appear here, or the draw
    // could pick a grade with nothing to hand out.
    std::set<EItemGrade> owned;
    for (const auto& item : items.Entries) owned.insert(item->Grade);
    for (EItemGrade grade : ChestGrades(dir, errors)) {
        if (!owned.contains(grade)) {
            errors.Add(RandomBoxLabel, "RandomBoxData",
                       fmt::format("a chest can give grade {} but no item has that grade", EnumName(grade)));
        }
    }
}

// Every gimmick, enemy cell and enemy part a layout places has its own collider, so these counts rank the
// stages by what the physics world holds when they start: the heaviest comes first (ties by name).
std::vector<LayoutBodies> CountBodies(const StageLayoutCache& layouts) {
    std::vector<LayoutBodies> rows;
    rows.reserve(layouts.size());
    for (const auto& [name, layout] : layouts) {
        if (!layout) continue;
        // Cells and Parts start at 0 through their member defaults and are summed over the enemies
        // below.
        LayoutBodies row{.Name = name, .Gimmicks = layout->ListGimmickSetups.size()};
        for (const EnemySetupData& enemy : layout->ListEnemySetups) {
            row.Cells += enemy.ListEnemyCells.size();
            for (const SerializedEnemyCell& cell : enemy.ListEnemyCells) row.Parts += cell.ListEnemyParts.size();
        }
        rows.push_back(std::move(row));
    }
    // Layout names are map keys and therefore unique, so the tie-break fixes the order completely.
    // Totals of A 40, B 55 and C 40 come out as B, A, C.
    std::sort(rows.begin(), rows.end(), [](const LayoutBodies& a, const LayoutBodies& b) {
        return a.Total() != b.Total() ? a.Total() > b.Total() : a.Name < b.Name;
    });
    return rows;
}

// A stage is cleared when its last enemy core breaks: a layout without enemies could never be cleared.
void CheckLayoutsCanBeCleared(const StageLayoutCache& layouts, ContentErrors& errors) {
    for (const auto& [name, layout] : layouts) {
        if (layout && layout->ListEnemySetups.empty())
            errors.Add(StageFileLabel(name), "ListEnemySetups",
                       "the stage has no enemy, so it can never be cleared (a stage ends when its last core breaks)");
    }
}

// The stage editor's enemy palette: only a tree that ships the editor has it, and then every slot is filled.
void CheckEditorTemplates(const std::filesystem::path& dir, ContentErrors& errors) {
    std::error_code ec;
    // The error_code overload makes a failed lookup count as an absent file instead of throwing.
    if (!std::filesystem::exists(dir / StageBuilderTemplateLibrary::File, ec)) return;
    const StageBuilderTemplateLibrary templates = StageBuilderTemplateLibrary::LoadFromFile(
        dir / StageBuilderTemplateLibrary::File, StageBuilderTemplateLibrary::File, errors);
    for (const auto& slot : EnumEntries<EIndexedEnemy>()) {
        if (!templates.Get(slot.value))
            errors.Add(StageBuilderTemplateLibrary::File, "IndexedEnemyTemplates",
                       fmt::format("slot {} has no enemy template", slot.name));
    }
}

// Both languages must name the same terms, each with a text: a term missing from one language shows its key
// on screen there. A tree without a locale folder (a test fixture) has nothing to compare.
void CheckLocales(const std::filesystem::path& dir, ContentErrors& errors) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir / "locale", ec)) return;
    const char* const languages[] = {"en", "ko"};
    std::vector<std::set<std::string>> terms;
    for (const char* lang : languages) {
        const std::string label = fmt::format("locale/{}.json", lang);
        // The set is added before the file is read, so terms has one entry for each language even
        // when a file is unreadable. The comparison below relies on that when it indexes the other
        // language.
        std::set<std::string>& keys = terms.emplace_back();
        auto root = ReadJsonFile(dir / "locale" / fmt::format("{}.json", lang), label, errors);
        if (!root) continue;
        if (!root->is_object()) {
            errors.Add(label, "", "expected an object of term: text");
            continue;
        }
        for (const auto& [term, text] : root->items()) {
            // The term is recorded before its text is checked, so a value of the wrong type is not
            // reported as a missing term as well.
            keys.insert(term);
            if (!text.is_string()) errors.Add(label, term, "a text must be a string");
        }
    }
    for (std::size_t a = 0; a < terms.size(); ++a) {
        // Gives the other index, 1 for 0 and 0 for 1, so it works for exactly two languages. A
        // term found only in en is reported against locale/ko.json, the file that has to gain it.
        const std::size_t b = 1 - a;
        for (const std::string& term : terms[a]) {
            if (!terms[b].contains(term))
                errors.Add(fmt::format("locale/{}.json", languages[b]), term,
                           fmt::format("term has no text here but has one in {}.json", languages[a]));
        }
    }
}

}  // namespace

ContentCheckReport CheckContent(const std::filesystem::path& contentDir) {
    ContentCheckReport report;
    StageLayoutCache layouts;
    ChapterStageDataLibrary library = LoadChapterLibrary(contentDir, report.Errors, &layouts);
    CheckUnreferencedLayouts(contentDir, layouts, report.Errors);
    CheckLayoutsCanBeCleared(layouts, report.Errors);
    CheckEditorTemplates(contentDir, report.Errors);
    CheckBalance(contentDir, report.Errors);
    CheckLocales(contentDir, report.Errors);
    report.Chapters = library.ChapterStages.size();
    for (const auto& c : library.ChapterStages) report.Blocks += c->StageBlocks.size();
    report.Layouts = layouts.size();
    // The layouts can be used without a null test because both places that fill the cache add a
    // layout only after it has loaded.
    for (const auto& [name, layout] : layouts) {
        report.Enemies += layout->ListEnemySetups.size();
        report.Gimmicks += layout->ListGimmickSetups.size();
    }
    report.Bodies = CountBodies(layouts);
    return report;
}

int RunContentCheck(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err) {
    const ContentCheckReport report = CheckContent(contentDir);
    const ContentErrors& errors = report.Errors;
    for (const auto& e : errors.Errors()) err << e.ToString() << '\n';
    // With any error, the body table and the totals are withheld and out receives nothing, so
    // output there means the check passed.
    if (!errors.Empty()) {
        err << fmt::format("content check failed: {} error{}\n", errors.Count(), errors.Count() == 1 ? "" : "s");
        return 1;
    }
    out << "bodies per layout, heaviest first:\n";
    for (const LayoutBodies& row : report.Bodies) {
        out << fmt::format("  {} {} bodies: {} gimmicks, {} enemy cells, {} enemy parts\n", row.Name, row.Total(),
                           row.Gimmicks, row.Cells, row.Parts);
    }
    out << fmt::format("content ok: {} chapters, {} blocks, {} layouts, {} enemies, {} gimmicks\n", report.Chapters,
                       report.Blocks, report.Layouts, report.Enemies, report.Gimmicks);
    return 0;
}

}  // namespace Quorvel
