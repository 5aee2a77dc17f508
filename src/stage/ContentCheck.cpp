#include "stage/ContentCheck.h"

#include <fmt/format.h>

#include <set>

#include "balance/BalanceDataFormat.h"
#include "content/JsonFile.h"
#include "stage/ChapterLibraryFormat.h"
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
    if (!std::filesystem::is_directory(stages, ec)) return;
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(stages, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".asset") files.insert(entry.path());
    }
    for (const auto& path : files) {
        std::string name = path.stem().string();
        if (layouts.contains(name)) continue;
        if (auto layout = LoadStageDesignFile(path, StageFileLabel(name), errors)) layouts.emplace(name, layout);
    }
}

// The grades a chest can give: those with a positive rate, and Normal whenever a row's rates leave room for
// the fallback draw (they sum below 1).
std::set<EItemGrade> ChestGrades(const std::filesystem::path& dir, ContentErrors& errors) {
    std::set<EItemGrade> grades;
    auto root = ReadJsonFile(dir / "balance" / "randombox.json", RandomBoxLabel, errors);
    if (!root) return grades;
    JsonFieldReader r(*root, RandomBoxLabel, "", errors);
    r.RejectUnknown({"RandomBoxData"});
    const Json* rows = r.Array("RandomBoxData", FieldNeed::Required);
    if (rows == nullptr) return grades;
    std::set<EChest> chests;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        JsonFieldReader row((*rows)[i], RandomBoxLabel, r.ElementPath("RandomBoxData", i), errors);
        row.RejectUnknown({"ChestType", "Rate"});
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
            if (grade && p > 0.0f) grades.insert(*grade);
        }
        if (sum > 1.0 + 1e-4) row.Error("Rate", fmt::format("rates add up to {:.4f}, more than 1", sum));
        if (sum < 1.0 - 1e-4) grades.insert(EItemGrade::Normal);
    }
    for (const auto& e : EnumEntries<EChest>()) {
        if (!chests.contains(e.value)) r.Error("RandomBoxData", fmt::format("chest {} has no rate row", e.name));
    }
    return grades;
}

void CheckBalance(const std::filesystem::path& dir, ContentErrors& errors) {
    ItemDataLibrary items = LoadItemDataLibrary(dir / "balance" / "items.json", ItemsLabel, errors);
    LoadAbilityDataLibrary(dir / "balance" / "abilities.json", AbilitiesLabel, errors);
    std::set<EItemGrade> owned;
    for (const auto& item : items.Entries) owned.insert(item->Grade);
    for (EItemGrade grade : ChestGrades(dir, errors)) {
        if (!owned.contains(grade)) {
            errors.Add(RandomBoxLabel, "RandomBoxData",
                       fmt::format("a chest can give grade {} but no item has that grade", EnumName(grade)));
        }
    }
}

}  // namespace

int RunContentCheck(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err) {
    ContentErrors errors(false);  // reported below, once each
    StageLayoutCache layouts;
    ChapterStageDataLibrary library = LoadChapterLibrary(contentDir, errors, &layouts);
    CheckUnreferencedLayouts(contentDir, layouts, errors);
    CheckBalance(contentDir, errors);

    for (const auto& e : errors.Errors()) err << e.ToString() << '\n';
    if (!errors.Empty()) {
        err << fmt::format("content check failed: {} error{}\n", errors.Count(), errors.Count() == 1 ? "" : "s");
        return 1;
    }
    std::size_t blocks = 0;
    for (const auto& c : library.ChapterStages) blocks += c->StageBlocks.size();
    std::size_t enemies = 0;
    std::size_t gimmicks = 0;
    for (const auto& [name, layout] : layouts) {
        enemies += layout->ListEnemySetups.size();
        gimmicks += layout->ListGimmickSetups.size();
    }
    out << fmt::format("content ok: {} chapters, {} blocks, {} layouts, {} enemies, {} gimmicks\n",
                       library.ChapterStages.size(), blocks, layouts.size(), enemies, gimmicks);
    return 0;
}

}  // namespace Quorvel
