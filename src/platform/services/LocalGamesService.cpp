/*
 * Keeps a local player profile and its leaderboards in memory and mirrors them to one JSON file.
 * Authenticate loads the file on first use and creates a profile if there is none; reporting and
 * reading scores need that sign-in and a board set up through DefineBoard. A newly added score is
 * sorted in, trimmed and saved before success is answered, and undone if saving fails. The work is
 * done during the call, while the answers wait in the queue until Step.
 */
#include "platform/services/LocalGamesService.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include <fmt/format.h>

#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/storage/AtomicFile.h"

namespace Quorvel::Engine {

namespace {

constexpr const char* Category = "Services";
constexpr std::size_t MaxNameLength = 32;

std::string EnvironmentName() {
    for (const char* variable : {"USER", "USERNAME", "LOGNAME"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "Player";
}

/// A name as a board shows it: no control characters, at most MaxNameLength bytes, never empty.
std::string CleanName(std::string name) {
    // Control characters go first so that they do not count towards the length limit.
    std::erase_if(name, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    // With 31 ASCII bytes and then a two-byte character, the byte at index 32 is a continuation
    // byte, so the cut moves back to 31 and drops the whole character.
    if (name.size() > MaxNameLength) {
        std::size_t cut = MaxNameLength;
        // Do not split a UTF-8 sequence.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return name.empty() ? std::string("Player") : name;
}

// Takes the time from the running Runtime's device if there is one, else from the system clock, so
// the service also works without a Runtime.
std::string NowText() {
    Runtime* runtime = Runtime::CurrentOrNull();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const DateTime utc =
        runtime ? runtime->Device().UtcNow() : DateTime::FromUnixSeconds(std::chrono::duration<double>(now).count());
    return utc.ToDebugString();
}

}  // namespace

LocalGamesService::LocalGamesService(std::filesystem::path file, std::string playerName)
    : file(std::move(file)), defaultName(CleanName(playerName.empty() ? EnvironmentName() : std::move(playerName))) {}

LocalGamesService::~LocalGamesService() = default;

// May be called before or after the file is loaded: rows already present are sorted again here,
// and Parse applies the known orders to rows read later.
void LocalGamesService::DefineBoard(const std::string& leaderboardId, LeaderboardOrder order) {
    if (leaderboardId.empty()) return;
    orders[leaderboardId] = order;
    if (auto it = rows.find(leaderboardId); it != rows.end())
        std::stable_sort(it->second.begin(), it->second.end(),
                         [order](const Row& a, const Row& b) { return Better(order, a, b); });
}

bool LocalGamesService::Better(LeaderboardOrder order, const Row& a, const Row& b) {
    if (a.Value != b.Value) return order == LeaderboardOrder::HigherIsBetter ? a.Value > b.Value : a.Value < b.Value;
    // An equal score reached earlier ranks first.
    return a.Date < b.Date;
}

// Validates the whole text into locals before any member changes, so a problem in the last row
// leaves the current profile and boards as they were. Missing Profile or Leaderboards sections are
// accepted, but one wrong row rejects the file.
std::string LocalGamesService::Parse(const std::string& text) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return fmt::format("not JSON ({})", e.what());
    }
    if (!root.is_object()) return "the top level is not an object";
    std::string name;
    std::string since;
    if (auto profile = root.find("Profile"); profile != root.end()) {
        if (!profile->is_object()) return "Profile: expected an object";
        auto n = profile->find("Name");
        if (n == profile->end() || !n->is_string()) return "Profile.Name: expected a text";
        name = n->get<std::string>();
        // Unlike Name, Since is optional: a missing or non-text value leaves it empty.
        if (auto s = profile->find("Since"); s != profile->end() && s->is_string()) since = s->get<std::string>();
    }
    std::map<std::string, std::vector<Row>> read;
    if (auto boardsJson = root.find("Leaderboards"); boardsJson != root.end()) {
        if (!boardsJson->is_object()) return "Leaderboards: expected an object of boards";
        for (const auto& [id, list] : boardsJson->items()) {
            if (!list.is_array()) return fmt::format("Leaderboards.{}: expected a list of rows", id);
            std::vector<Row>& out = read[id];
            for (std::size_t i = 0; i < list.size(); ++i) {
                const auto& row = list[i];
                const std::string at = fmt::format("Leaderboards.{}[{}]", id, i);
                if (!row.is_object()) return at + ": expected an object";
                auto n = row.find("Name");
                auto v = row.find("Value");
                auto d = row.find("Date");
                if (n == row.end() || !n->is_string()) return at + ".Name: expected a text";
                // A number written with a fraction, even 12.0, is rejected here instead of being
                // truncated by the conversion below.
                if (v == row.end() || !v->is_number_integer()) return at + ".Value: expected a whole number";
                if (d == row.end() || !d->is_string()) return at + ".Date: expected a text";
                out.push_back({n->get<std::string>(), v->get<std::int64_t>(), d->get<std::string>()});
            }
        }
    }
    profileName = name.empty() ? std::string() : CleanName(name);
    profileSince = since;
    rows = std::move(read);
    // Sorts the rows again instead of relying on their order in the file. DefineBoard only assigns
    // to keys that exist, so it does not disturb this iteration over orders.
    for (const auto& [id, order] : orders) DefineBoard(id, order);
    return {};
}

// A missing file counts as loaded with empty boards. After a read error loaded stays false, so the
// next Authenticate tries again.
bool LocalGamesService::EnsureLoaded() {
    if (loaded) return true;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::string error;
        std::optional<std::string> text = AtomicFile::Read(file, &error);
        if (!text) {
            // Unreadable: a write would fail too, and must not replace what may still be there.
            Log::Error(Category, "games service: cannot read '{}' ({}); signed out", file.string(), error);
            return false;
        }
        if (std::string problem = Parse(*text); !problem.empty()) {
            Log::Error(Category,
                       "games service: '{}' is damaged ({}); it is kept as '{}.damaged' and the boards "
                       "start empty",
                       file.string(), problem, file.filename().string());
            // The damaged text is held only in memory until the next Save writes it aside.
            // Clearing the profile name makes Authenticate create a new profile, which triggers
            // that Save.
            damagedContent = std::move(*text);
            profileName.clear();
            rows.clear();
        }
    }
    loaded = true;
    return true;
}

bool LocalGamesService::Save() {
    // The copy must succeed before the main file is replaced. On failure the content is kept for
    // the next attempt; on success it is dropped, so later saves do not write the copy again.
    if (damagedContent) {
        std::filesystem::path aside = file;
        aside += ".damaged";
        FileResult kept = AtomicFile::Write(aside, *damagedContent);
        if (!kept.ok) {
            Log::Error(Category, "games service: cannot keep the damaged file aside ({}); nothing is written",
                       kept.error);
            return false;
        }
        damagedContent.reset();
    }
    nlohmann::json root = nlohmann::json::object();
    root["Profile"] = {{"Name", profileName}, {"Since", profileSince}};
    nlohmann::json boardsJson = nlohmann::json::object();
    for (const auto& [id, list] : rows) {
        nlohmann::json out = nlohmann::json::array();
        for (const Row& row : list) out.push_back({{"Name", row.Name}, {"Value", row.Value}, {"Date", row.Date}});
        boardsJson[id] = std::move(out);
    }
    root["Leaderboards"] = std::move(boardsJson);
    // The replace handler turns invalid UTF-8, which a name from the environment may contain, into
    // U+FFFD; the default handler would throw.
    FileResult written =
        AtomicFile::Write(file, root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    if (!written.ok) Log::Error(Category, "games service: cannot write the boards ({})", written.error);
    return written.ok;
}

void LocalGamesService::Authenticate(std::function<void(bool)> callback) {
    bool succeeds = false;
    if (!initialized) {
        Log::Warning(Category, "games service: Authenticate before Initialize; sign-in fails");
    } else if (EnsureLoaded()) {
        // An empty name means there is no profile yet, also when the file holds an empty Name. An
        // existing profile signs in without writing.
        if (profileName.empty()) {
            profileName = defaultName;
            profileSince = NowText();
            succeeds = Save();
            // Without this the next attempt would find a name and succeed, although no profile was
            // saved.
            if (!succeeds) profileName.clear();
        } else {
            succeeds = true;
        }
    }
    authenticated = authenticated || succeeds;
    if (callback) queue.Post([callback = std::move(callback), succeeds] { callback(succeeds); });
}

void LocalGamesService::ReportScore(const std::string& leaderboardId, std::int64_t value,
                                    std::function<void(bool)> callback) {
    // Moves the callback into the queue, so each path may answer only once and must return
    // afterwards.
    auto answer = [this, &callback](bool ok) {
        if (callback) queue.Post([callback = std::move(callback), ok] { callback(ok); });
    };
    if (!authenticated) return answer(false);
    const auto order = orders.find(leaderboardId);
    if (order == orders.end()) {
        Log::Warning(Category, "games service: no leaderboard \"{}\"; the score {} is not kept", leaderboardId, value);
        return answer(false);
    }
    std::vector<Row>& list = rows[leaderboardId];
    // Only kept rows are compared. A score that was trimmed away earlier is treated as new when it
    // is reported again.
    const bool known =
        std::any_of(list.begin(), list.end(), [&](const Row& r) { return r.Name == profileName && r.Value == value; });
    // The same result reported again keeps its first date.
    if (known) return answer(true);
    // Copied before the change so that a failed save can restore the board, keeping memory in line
    // with the file.
    const std::vector<Row> before = list;
    list.push_back({profileName, value, NowText()});
    std::stable_sort(list.begin(), list.end(),
                     [o = order->second](const Row& a, const Row& b) { return Better(o, a, b); });
    // With ten rows from 100 down to 10 on a higher-is-better board, a report of 5 sorts eleventh
    // and is cut here. It is still answered with true, because success means the report was
    // handled and saved, not that it ranked.
    if (list.size() > static_cast<std::size_t>(KeptEntries)) list.resize(KeptEntries);
    if (!Save()) {
        list = before;
        return answer(false);
    }
    answer(true);
}

void LocalGamesService::LoadScores(const std::string& leaderboardId, int maxEntries,
                                   std::function<void(bool, std::vector<LeaderboardEntry>)> callback) {
    bool ok = authenticated && orders.contains(leaderboardId);
    std::vector<LeaderboardEntry> entries;
    if (ok) {
        const std::vector<Row>& list = rows[leaderboardId];
        // A negative maxEntries becomes 0 before the cast; cast directly it would turn into a huge
        // count.
        const std::size_t count = std::min(list.size(), static_cast<std::size_t>(std::max(0, maxEntries)));
        for (std::size_t i = 0; i < count; ++i) {
            const Row& row = list[i];
            // Own rows are recognised by name alone, so rows stored under a different profile name
            // are not marked as the local player's.
            entries.push_back({static_cast<int>(i) + 1, row.Name, row.Value, row.Date, row.Name == profileName});
        }
    }
    if (callback)
        queue.Post([callback = std::move(callback), ok, entries = std::move(entries)] { callback(ok, entries); });
}

void LocalGamesService::ShowLeaderboard(const std::string& leaderboardId) {
    if (!authenticated) {
        Log::Warning(Category, "games service: leaderboard '{}' asked for without a signed-in user", leaderboardId);
        return;
    }
    if (!screen) {
        Log::Warning(Category, "games service: no leaderboard screen to show '{}' on", leaderboardId);
        return;
    }
    screen->ShowLeaderboard(leaderboardId);
}

void LocalGamesService::Step() {
    // No timeline is needed, since the file work was finished during the calls; only their answers
    // are waiting here.
    queue.Drain();
}

}  // namespace Quorvel::Engine
