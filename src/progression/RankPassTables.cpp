/*
 * Parses four JSON texts into lists and answers lookups by scanning them. Each reader empties its
 * own list first, then logs and skips entries it cannot use, so one bad entry does not cost the
 * rest of the table. LoadContent runs all four readers and then checks the orders against the
 * rewards. Current keeps the loaded result until SetCurrent replaces it. The pointers that lookups
 * return lead into the lists, so they are valid only while the tables live and stay unchanged.
 */
#include "progression/RankPassTables.h"

#include <fmt/format.h>
#include <algorithm>

#include "content/ContentDirectory.h"
#include "content/ProgressionContent.h"
#include "platform/storage/BoundedJson.h"

namespace Quorvel {

namespace {
// Bounds the array behind GetCutline only. A higher rank stays in DicRankCut, so GetRank can
// return it while GetCutline answers -1 for it.
constexpr int TableRanks = 1000;

// A failed read is logged and goes no further, so the remaining tables are still loaded.
std::string ReadText(const std::string& path) {
    std::string error;
    std::optional<std::string> text = Engine::BoundedFile::ReadText(path, Engine::BoundedFile::ContentBytes, &error);
    if (!text) {
        Engine::Log::Error(ProgressionContent::Category, "cannot read the file ({}); its table stays empty", error);
        return {};
    }
    return std::move(*text);
}
}  // namespace

int RankPassTables::GetRank(int score) const {
    int rank = 0;
    for (const auto& [r, cut] : DicRankCut) {
        // Stopping at the first higher cut relies on cuts that never fall in stored order. With
        // cuts 0, 100 and 250 for ranks 0, 1 and 2, a score of 100 or 180 gives rank 1. Where
        // ranks share a cut, the last of them wins.
        if (cut > score) break;
        rank = r;
    }
    return rank;
}

int RankPassTables::GetCutline(int rank) const {
    if (rank < 0) return 0;
    // The size test covers tables whose cut-lines were never read, where the array is still empty.
    if (rank >= TableRanks || static_cast<std::size_t>(rank) >= cutByRank.size()) return -1;
    return cutByRank[static_cast<std::size_t>(rank)];
}

const RankPassOrder* RankPassTables::GetOrder(int order) const {
    for (const RankPassOrder& o : OrderList) {
        if (o.Order == order) return &o;
    }
    return nullptr;
}

const RankPassOrder* RankPassTables::GetLastOrder() const {
    return OrderList.empty() ? nullptr : &OrderList.back();
}

const RankPassOrder* RankPassTables::GetNextOrder(int rank) const {
    if (rank > 998) return nullptr;
    const RankPassOrder* best = nullptr;
    for (const RankPassOrder& o : OrderList) {
        // The whole list is scanned, so its order in the file does not matter. The lowest Order
        // wins, even if another order needs a lower rank.
        if (o.Rank > rank && (!best || o.Order < best->Order)) best = &o;
    }
    return best;
}

std::vector<int> RankPassTables::GetOpenIndexes(int rank) const {
    std::vector<int> open;
    for (const RankPassOrder& o : OrderList) {
        if (o.Rank > rank) continue;
        // The indexes are passed on unchecked, including -1 for an order without a reward, so
        // callers must allow for indexes that GetRewardData does not know.
        open.push_back(o.Paid);
        open.push_back(o.Free);
    }
    return open;
}

const RankPassReward* RankPassTables::GetRewardData(int index) const {
    for (const RankPassReward& r : RewardList) {
        if (r.Index == index) return &r;
    }
    return nullptr;
}

const RankPassOrder* RankPassTables::OrderOfReward(int index) const {
    for (const RankPassOrder& o : OrderList) {
        if (o.Free == index || o.Paid == index) return &o;
    }
    return nullptr;
}

int RankPassTables::GetScoreRank(std::int64_t score) const {
    int rank = 0;
    bool any = false;
    for (const RankCutlineRow& row : ScoreRanks) {
        // Rows may come in any order, hence no early stop. With cuts 0, 500 and 2000 for ranks 1,
        // 2 and 3, a score of 700 gives 2.
        if (row.Cut > score) continue;
        if (!any || row.Rank > rank) rank = row.Rank;
        any = true;
    }
    return rank;
}

void RankPassTables::ReadCutlines(std::string_view text, const std::string& sourceName) {
    ProgressionContent read(sourceName);
    // Cleared before parsing, so a broken document leaves no ranks, and GetRank then answers 0,
    // instead of keeping the old ones.
    DicRankCut.clear();
    cutByRank.assign(TableRanks, -1);
    // Member order matters here (ranks ascend), so the document is read in stored order.
    std::string error;
    // The plain json type sorts members by key text, which would put "10" before "2" and break the
    // early stop in GetRank.
    const std::optional<nlohmann::ordered_json> doc =
        Engine::BoundedJson::Parse<nlohmann::ordered_json>(ProgressionContent::QuoteBareIntegerKeys(text), &error);
    if (!doc) {
        Engine::Log::Error(ProgressionContent::Category, "{}: not a JSON document ({}); there are no ranks", sourceName,
                           error);
        return;
    }
    if (!doc->is_object()) {
        Engine::Log::Error(ProgressionContent::Category, "{}: must be an object from rank to cut-line", sourceName);
        return;
    }
    int previousCut = -1;
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        int rank = -1;
        try {
            std::size_t used = 0;
            rank = std::stoi(it.key(), &used);
            // The conversion stops at the first character that is not a digit, so "12a" would pass
            // as 12; comparing the length used with the key's length rejects it. Keys without a
            // number or out of range throw and end up as -1 as well.
            if (used != it.key().size()) rank = -1;
        } catch (const std::exception&) {
            rank = -1;
        }
        if (rank < 0 || !it.value().is_number_integer()) {
            read.Error("", it.key(), "is not a rank with a whole-number cut-line; it is left out");
            continue;
        }
        const int cut = it.value().get<int>();
        // A falling cut is reported but kept. The comparison is with the highest cut so far: after
        // 100, both 80 and 90 are reported.
        if (cut < previousCut) read.Error("", it.key(), "has a cut-line below the rank before it");
        previousCut = std::max(previousCut, cut);
        DicRankCut.emplace_back(rank, cut);
        if (rank < TableRanks) cutByRank[static_cast<std::size_t>(rank)] = cut;
    }
    int missing = 0;
    for (int v : cutByRank) missing += v < 0 ? 1 : 0;
    if (missing > 0) {
        Engine::Log::Warning(ProgressionContent::Category,
                             "{}: {} of the ranks 0 to 999 have no cut-line; progress towards them is not shown",
                             sourceName, missing);
    }
}

void RankPassTables::ReadOrders(std::string_view text, const std::string& sourceName) {
    ProgressionContent read(sourceName);
    OrderList.clear();
    const auto doc = read.Parse(text);
    if (!doc || !doc->is_array()) {
        if (doc) Engine::Log::Error(ProgressionContent::Category, "{}: must be a list of orders", sourceName);
        return;
    }
    for (std::size_t i = 0; i < doc->size(); ++i) {
        const std::string where = fmt::format("[{}]", i);
        const nlohmann::json& o = (*doc)[i];
        RankPassOrder order;
        // An order without a number takes its position in the list, so the entry at [3] becomes
        // order 3.
        order.Order = read.Int(o, "Order", static_cast<int>(i), where);
        order.Rank = read.Int(o, "Rank", 0, where);
        order.Paid = read.Int(o, "Paid", -1, where);
        order.Free = read.Int(o, "Free", -1, where);
        OrderList.push_back(order);
    }
}

void RankPassTables::ReadRewards(std::string_view text, const std::string& sourceName) {
    ProgressionContent read(sourceName);
    RewardList.clear();
    const auto doc = read.Parse(text);
    if (!doc || !doc->is_array()) {
        if (doc) Engine::Log::Error(ProgressionContent::Category, "{}: must be a list of rewards", sourceName);
        return;
    }
    for (std::size_t i = 0; i < doc->size(); ++i) {
        const std::string where = fmt::format("[{}]", i);
        const nlohmann::json& o = (*doc)[i];
        RankPassReward reward;
        reward.Index = read.Int(o, "Index", -1, where);
        // A missing type means the free track without an error; a type that cannot be read falls
        // back to the same track further down.
        const auto type = o.contains("Type") ? read.Enum<ERankPassType>(o, "Type", where) : ERankPassType::Free;
        const auto kind = read.Enum<ERewardType>(o, "Reward", where);
        reward.Value = read.Int(o, "Value", 0, where);
        // Negative indexes are dropped because -1 stands for no reward in the orders.
        if (!kind || reward.Index < 0) continue;
        // The lookup sees only the rewards accepted so far, so the first entry with an index wins.
        if (GetRewardData(reward.Index)) {
            read.Error(where, "Index", "repeats an index listed before; this reward is left out");
            continue;
        }
        reward.Type = type.value_or(ERankPassType::Free);
        reward.Reward = *kind;
        RewardList.push_back(reward);
    }
}

void RankPassTables::ReadScoreRanks(std::string_view text, const std::string& sourceName) {
    ProgressionContent read(sourceName);
    ScoreRanks.clear();
    const auto doc = read.Parse(text);
    const nlohmann::json* list = doc ? read.Array(*doc, "List", "", true) : nullptr;
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string where = "List[" + std::to_string(i) + "]";
        const nlohmann::json& o = (*list)[i];
        RankCutlineRow row;
        row.Rank = read.Int(o, "Rank", -1, where);
        const auto cut = o.find("Cut");
        // The -1 given as the default rank makes a row without a rank fail here. The cut is
        // checked before its conversion to 64 bits.
        if (row.Rank < 0 || cut == o.end() || !cut->is_number_integer()) {
            read.Error(where, "Cut", "needs a rank and a whole-number cut; the row is left out");
            continue;
        }
        row.Cut = cut->get<std::int64_t>();
        ScoreRanks.push_back(row);
    }
}

RankPassTables RankPassTables::LoadContent() {
    RankPassTables tables;
    const auto load = [](const char* name, auto read) {
        const std::string path = ContentDirectory::PathOf(std::string("progression/") + name);
        // The path doubles as the source name that the readers put in their messages.
        read(ReadText(path), path);
    };
    load("rankcutlines.json", [&](std::string_view t, const std::string& p) { tables.ReadCutlines(t, p); });
    load("rankpassorders.json", [&](std::string_view t, const std::string& p) { tables.ReadOrders(t, p); });
    load("rankpassrewards.json", [&](std::string_view t, const std::string& p) { tables.ReadRewards(t, p); });
    load("scoreranks.json", [&](std::string_view t, const std::string& p) { tables.ReadScoreRanks(t, p); });
    // This has to follow both loads. It only reports: the order stays in the ladder, and
    // ClaimReward refuses a reward that has no data.
    for (const RankPassOrder& o : tables.OrderList) {
        for (int index : {o.Free, o.Paid}) {
            if (!tables.GetRewardData(index)) {
                Engine::Log::Error(ProgressionContent::Category,
                                   "progression/rankpassorders.json: order {} names reward {}, which "
                                   "rankpassrewards.json lacks; it pays nothing",
                                   o.Order, index);
            }
        }
    }
    return tables;
}

const RankPassTables& RankPassTables::Current() {
    // Loaded once and then shared. A reference from here must not be held across SetCurrent, which
    // may release the last owner of the old tables.
    if (!current) current = std::make_shared<const RankPassTables>(LoadContent());
    return *current;
}

void RankPassTables::SetCurrent(std::shared_ptr<const RankPassTables> tables) {
    // Passing null drops the tables, and the next call of Current loads them from content again.
    current = std::move(tables);
}

}  // namespace Quorvel
