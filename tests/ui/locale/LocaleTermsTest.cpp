// The shipped English and Korean terms: both files hold the same terms with
// the same markup, and every term the content, the code and the running game
// ask for is translated in both.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameHarness.h"
#include "content/ContentDirectory.h"
#include "platform/core/Runtime.h"
#include "platform/ui/LocalizedText.h"
#include "types/EAbility.h"
#include "types/EBallName.h"
#include "types/EItem.h"
#include "types/EQuest.h"
#include "types/EnumNames.h"

namespace Quorvel {
namespace {

namespace fs = std::filesystem;
using Terms = std::map<std::string, std::string>;

// The game's code is read from the source tree; its content from where the game finds it.
const fs::path Root = QUORVEL_SOURCE_DIR;

// Reads in binary mode so that line ends and UTF-8 bytes arrive unchanged. A file that cannot be
// opened gives an empty string, not an error: Load then throws on parsing it, while the content
// scan below skips it as unparsable.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Terms Load(const char* language) {
    const fs::path path = fs::path(ContentDirectory::PathOf("locale")) / (std::string(language) + ".json");
    const nlohmann::json doc = nlohmann::json::parse(ReadAll(path));
    Terms terms;
    for (const auto& [key, value] : doc.items()) terms[key] = value.get<std::string>();
    return terms;
}

// Works byte by byte and adds no separators, so "FooBar" becomes "FOOBAR", not "FOO_BAR". The
// lambda takes unsigned char because toupper is undefined for negative values.
std::string Upper(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

/// Placeholders ("{0}") and markup tags ("<b>") in order: a translation must keep them all.
std::vector<std::string> Markup(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t end = text.find('>', i);
            if (end == std::string::npos) break;
            found.push_back(text.substr(i, end - i + 1));
            // Jumps to the '>' so that the loop goes on after the tag; a placeholder inside a tag
            // counts as part of that tag.
            i = end;
        } else if (text[i] == '{') {
            std::size_t end = i + 1;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
            // At least one digit is required: in "{12}" end stops three places after i, on the
            // '}', while "{}" and "{name}" are passed over as plain text.
            if (end > i + 1 && end < text.size() && text[end] == '}') {
                found.push_back(text.substr(i, end - i + 1));
                i = end;
            }
        }
    }
    // Sorting drops the order, as word order differs between languages, but keeps repeats:
    // "<b>{0}</b>" gives "</b>", "<b>", "{0}", and a translation with a second "{0}" would not
    // match.
    std::sort(found.begin(), found.end());
    return found;
}

/// String literals that look like terms: an upper-case word, '_', then letters, digits and '_',
/// not ending in '_' ("HUD_GO", not "ITEM_").
std::vector<std::string> TermLiterals(const std::string& text) {
    const auto upperOrDigit = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::vector<std::string> found;
    // A candidate that fails leaves open where it is, so the search tries the very next quote,
    // even one that closes a literal. For "HUD_GO" with open at 0, i stops at 4 on the '_', then
    // at 7 on the closing quote, and the six characters between are kept.
    for (std::size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open + 1)) {
        std::size_t i = open + 1;
        if (i >= text.size() || !(text[i] >= 'A' && text[i] <= 'Z')) continue;
        while (i < text.size() && upperOrDigit(text[i])) ++i;
        if (i >= text.size() || text[i] != '_') continue;
        while (i < text.size() && word(text[i])) ++i;
        if (i >= text.size() || text[i] != '"' || text[i - 1] == '_') continue;
        found.push_back(text.substr(open + 1, i - open - 1));
        open = i;
    }
    return found;
}

// A single byte in the range is enough, so a partly translated text passes. In valid UTF-8 these
// values occur only as lead bytes, since continuation bytes end at 0xBF.
bool HasHangul(const std::string& utf8) {
    // Hangul syllables U+AC00..U+D7A3 are encoded with a lead byte 0xEA..0xED.
    return std::any_of(utf8.begin(), utf8.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0xEA && b <= 0xED;
    });
}

/// Values of every "...Key" field of the authored content (the locale files aside).
void CollectContentKeys(const nlohmann::json& node, const std::string& file, std::map<std::string, std::string>& out) {
    if (node.is_object()) {
        for (const auto& [name, value] : node.items()) {
            // The length test leaves out a field called just "Key". A string that fails the
            // condition goes to the recursive call, which does nothing for a value that is neither
            // object nor array; emplace keeps the first place recorded for a term.
            if (value.is_string() && name.size() > 3 && name.ends_with("Key") && !value.get<std::string>().empty())
                out.emplace(value.get<std::string>(), file + ": " + name);
            else
                CollectContentKeys(value, file, out);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) CollectContentKeys(value, file, out);
    }
}

TEST(UILocaleTerms, BothLanguagesHoldTheSameTermsWithTheSameMarkup) {
    const Terms en = Load("en");
    const Terms ko = Load("ko");
    for (const auto& [key, text] : en) {
        EXPECT_FALSE(text.empty()) << key << " is empty in en.json";
        const auto other = ko.find(key);
        if (other == ko.end()) {
            ADD_FAILURE() << key << " is missing from ko.json";
            continue;
        }
        EXPECT_FALSE(other->second.empty()) << key << " is empty in ko.json";
        EXPECT_EQ(Markup(text), Markup(other->second)) << key << ": placeholders or tags differ";
        // Words need a translation; the game's name and symbols such as "%" stay as they are.
        const bool words = std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
        // isalpha also sees the letters inside tags, so "<b>5</b>" needs Hangul while "{0}%" does
        // not.
        if (words && key != "LOBBY_TITLE") {
            EXPECT_TRUE(HasHangul(other->second)) << key << " is not translated: \"" << other->second << "\"";
        }
    }
    for (const auto& [key, text] : ko) EXPECT_TRUE(en.contains(key)) << key << " is missing from en.json";
}

TEST(UILocaleTerms, EveryTermNamedByContentOrCodeExists) {
    const Terms en = Load("en");
    const Terms ko = Load("ko");
    std::map<std::string, std::string> wanted;  // term -> where it is asked for

    const fs::path content = ContentDirectory::Root();
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (entry.path().extension() != ".json" || entry.path().parent_path().filename() == "locale") continue;
        const std::string text = ReadAll(entry.path());
        const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        if (doc.is_discarded()) continue;  // not plain JSON; the content check reads those files
        CollectContentKeys(doc, "content/" + fs::relative(entry.path(), content).string(), wanted);
    }

    // Code literals that look like terms: upper-case words joined by '_' starting with a prefix the
    // term files use. Literals ending in '_' are prefixes completed at run time (listed below).
    std::set<std::string> prefixes;
    for (const auto& [key, text] : en) prefixes.insert(key.substr(0, key.find('_')));
    for (const auto& entry : fs::recursive_directory_iterator(Root / "src")) {
        const auto ext = entry.path().extension();
        if ((ext != ".cpp" && ext != ".h") || entry.path().string().find("/src/platform/") != std::string::npos)
            continue;
        const std::string text = ReadAll(entry.path());
        for (const std::string& term : TermLiterals(text)) {
            if (prefixes.contains(term.substr(0, term.find('_'))))
                wanted.emplace(term, fs::relative(entry.path(), Root).string());
        }
    }

    // Terms the code builds from identifiers.
    for (const auto& item : EnumEntries<EItem>()) {
        const std::string name(item.name);
        for (const std::string& term :
             {"ITEM_" + name, "ITEM_" + name + "_NAME", "ITEM_" + name + "_DETAIL", "ITEM_INVOKE_" + name})
            wanted.emplace(term, "item " + name);
    }
    for (const auto& quest : EnumEntries<EQuest>()) wanted.emplace("QUEST_" + Upper(quest.name), "quest default");
    for (const auto& ball : EnumEntries<EBallName>())
        wanted.emplace("BALL_" + Upper(ball.name) + "_NAME", "ball skin default");
    for (const auto& ability : EnumEntries<EAbility>())
        wanted.emplace("ABILITY_" + std::string(ability.name) + "_NAME", "ability");

    ASSERT_GT(wanted.size(), 100u) << "the scan found the terms";
    for (const auto& [term, where] : wanted)
        EXPECT_TRUE(en.contains(term) && ko.contains(term))
            << term << " (" << where << ") is missing from" << (en.contains(term) ? "" : " en.json")
            << (ko.contains(term) ? "" : " ko.json");
}

// Catches terms that reach labels in ways the source scan cannot see, by asking the labels of a
// booted game.
TEST(UILocaleTerms, EveryTranslatedLabelOfTheRunningGameHasItsTerm) {
    const Terms en = Load("en");
    const Terms ko = Load("ko");
    App::GameHarness game;
    auto& scenes = game.Runtime().Scenes();
    ASSERT_TRUE(game.RunUntil([&] { return scenes.ActiveSceneName() == "Game"; }, 6 * 60));
    game.RunFrames(2);

    const auto labels = game.Runtime().GetScene().FindObjectsOfType<Engine::LocalizedText>(true);
    ASSERT_GT(labels.size(), 20u) << "the screens and popups are built";
    for (const Engine::LocalizedText* label : labels) {
        const std::string& term = label->Term();
        if (term.empty()) continue;
        EXPECT_TRUE(en.contains(term) && ko.contains(term))
            << term << " on " << label->Owner().Name() << " is missing from" << (en.contains(term) ? "" : " en.json")
            << (ko.contains(term) ? "" : " ko.json");
    }
}

}  // namespace
}  // namespace Quorvel
