/*
 * Builds the look by laying authored JSON over built-in defaults. Get loads the file once through
 * LoadFromFile, which passes its text on to LoadFromText; that starts from a default ResultLook,
 * reads the single colours, then the chapter colours, and leaves the signs to ReadSigns. A
 * document that cannot be parsed or is not an object leaves the defaults whole, while a bad
 * chapter colour or sign entry is logged and costs only itself.
 */
#include "play/ResultLook.h"

#include <algorithm>
#include <cctype>

#include "content/ContentDirectory.h"
#include "content/JsonContent.h"
#include "content/LookReader.h"
#include "platform/core/Log.h"
#include "platform/ui/RichText.h"

namespace Quorvel {

namespace {
constexpr std::string_view Category = "Result";

std::optional<Engine::Color> ParseColor(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    return Engine::RichText::ParseColor(value.get<std::string>());
}

void ReadSigns(const nlohmann::json& doc, std::string_view source, std::vector<ResultLook::Sign>& signs) {
    auto it = doc.find("Signs");
    if (it == doc.end()) return;
    if (!it->is_array()) {
        Engine::Log::Error(Category, "{}: field \"Signs\" must be a list of signs", source);
        return;
    }
    // Collected apart and moved in at the end, so the file's list replaces the default signs as a
    // whole rather than merging with them. An empty list therefore leaves no signs.
    std::vector<ResultLook::Sign> read;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& entry = (*it)[i];
        const std::string where = std::string(source) + " Signs[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            Engine::Log::Error(Category, "{}: a sign must be an object; it is skipped", where);
            continue;
        }
        ResultLook::Sign sign;
        sign.Name = JsonContent::ReadString(entry, "name", "", where, Category);
        sign.Text = JsonContent::ReadString(entry, "text", sign.Name, where, Category);
        std::string upper = sign.Name;
        // The unsigned char parameter matters: toupper is undefined for most negative values,
        // which a plain char can hold. The name "Go" gives the default term HUD_GO.
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        sign.Term = JsonContent::ReadString(entry, "term", "HUD_" + upper, where, Category);
        // The list position is the default, and the cast drops any fraction, so 1.7 becomes 1.
        sign.Index =
            static_cast<int>(JsonContent::ReadFloat(entry, "Index", static_cast<float>(i), 0, 100, where, Category));
        sign.Delay = JsonContent::ReadFloat(entry, "Delay", 0.0f, 0.0f, 10.0f, where, Category);
        sign.Show = JsonContent::ReadFloat(entry, "Show", 0.0f, 0.0f, 10.0f, where, Category);
        sign.Still = JsonContent::ReadFloat(entry, "Still", 0.0f, 0.0f, 10.0f, where, Category);
        sign.Hide = JsonContent::ReadFloat(entry, "Hide", 0.0f, 0.0f, 10.0f, where, Category);
        sign.FontSize = JsonContent::ReadFloat(entry, "FontSize", sign.FontSize, 8.0f, 1000.0f, where, Category);
        LookReader(entry, where, Category).Color("Color", sign.Color);
        read.push_back(std::move(sign));
    }
    signs = std::move(read);
}
}  // namespace

// Signs are filled by position in field order. With these timings "Ready" takes 0.2 + 0.25 + 0.6 +
// 0.2 = 1.25 s and "Go" 0.1 + 0.15 + 0.45 + 0.25 = 0.95 s, about 2.2 s in all; ReadyGoController
// brings the ball in at about 1.25 s.
ResultLook::ResultLook()
    : ChapterColors{{0.7f, 0.75f, 0.85f, 1.0f}, {0.3f, 0.9f, 1.0f, 1.0f}, {0.6f, 1.0f, 0.4f, 1.0f},
                    {1.0f, 0.75f, 0.25f, 1.0f}, {1.0f, 0.4f, 0.8f, 1.0f}, {0.7f, 0.5f, 1.0f, 1.0f},
                    {1.0f, 0.35f, 0.35f, 1.0f}},
      Signs{{"Ready", "READY", "HUD_READY", 0, 0.2f, 0.25f, 0.6f, 0.2f, {0.4f, 0.95f, 1.0f, 1.0f}, 240.0f},
            {"Go", "GO!", "HUD_GO", 1, 0.1f, 0.15f, 0.45f, 0.25f, {1.0f, 0.85f, 0.3f, 1.0f}, 300.0f}} {}

ResultLook ResultLook::LoadFromText(std::string_view jsonText, std::string_view sourceName) {
    ResultLook look;
    auto doc = JsonContent::Parse(jsonText, sourceName, Category);
    if (!doc) return look;
    if (!doc->is_object()) {
        Engine::Log::Error(Category, "{}: the document must be an object; the default look is used", sourceName);
        return look;
    }
    const LookReader r(*doc, sourceName, Category);
    r.Color("Backdrop", look.Backdrop);
    r.Color("Panel", look.Panel);
    r.Color("PanelEdge", look.PanelEdge);
    r.Color("Title", look.Title);
    r.Color("Glow", look.Glow);
    r.Color("Label", look.Label);
    r.Color("Digit", look.Digit);
    r.Color("Total", look.Total);
    r.Color("Gold", look.Gold);
    r.Color("Gem", look.Gem);
    r.Color("NewRecord", look.NewRecord);
    r.Color("Success", look.Success);
    r.Color("Failed", look.Failed);
    r.Color("HomeButton", look.HomeButton);
    r.Color("AdButton", look.AdButton);
    r.Color("Flash", look.Flash);
    r.Color("Track", look.Track);
    r.Color("Heart", look.Heart);
    r.Color("BossBar", look.BossBar);
    r.Color("BossBack", look.BossBack);
    r.Color("GameOver", look.GameOver);
    r.Color("Clock", look.Clock);
    if (auto it = doc->find("ChapterColors"); it != doc->end()) {
        if (!it->is_array()) {
            Engine::Log::Error(Category, "{}: field \"ChapterColors\" must be a list of colours", sourceName);
        } else {
            // Stops at the shorter list: three colours in the file change entries 0 to 2 and leave
            // 3 to 6, and entries past the seventh are ignored.
            for (std::size_t i = 0; i < it->size() && i < look.ChapterColors.size(); ++i) {
                if (auto parsed = ParseColor((*it)[i])) {
                    look.ChapterColors[i] = *parsed;
                } else {
                    Engine::Log::Error(Category, "{}: ChapterColors[{}] must be a colour; the default is kept",
                                       sourceName, i);
                }
            }
        }
    }
    ReadSigns(*doc, sourceName, look.Signs);
    return look;
}

ResultLook ResultLook::LoadFromFile(const std::string& path) {
    auto doc = JsonContent::ReadFile(path, Category);
    // Dumped back to text so that files and in-memory text pass through the same checks; the path
    // serves as the source name in messages.
    return doc ? LoadFromText(doc->dump(), path) : ResultLook{};
}

const ResultLook& ResultLook::Get() {
    // A function-local static is initialized on the first call, once even with several threads, so
    // later edits to the file are not picked up until a restart.
    static const ResultLook look = LoadFromFile(ContentDirectory::PathOf("templates/results.json"));
    return look;
}

}  // namespace Quorvel
