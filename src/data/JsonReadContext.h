#pragma once
// Parsing of save documents and the reader's error trail.
//
// ParseSaveJson accepts everything the writer produces, including bare
// integer dictionary keys ({0:0,1:100}), which it quotes before handing the
// text to the JSON library. JsonReadContext remembers where the reader is
// ("SubQuests[1].State") so the first failure names the member it hit.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel {

// Members are looked up by name, never by their order, so the tree keeps them
// in a sorted map: a large object loads in n log n, not n squared.
using SaveJsonValue = nlohmann::json;

/// The document tree, or nullopt with `error` naming what is wrong and where.
std::optional<SaveJsonValue> ParseSaveJson(std::string_view text, std::string* error = nullptr);

/// The text with bare integer object keys quoted; everything else unchanged.
std::string QuoteBareIntegerKeys(std::string_view text);

class JsonReadContext {
public:
    /// Records the first failure at the current place and gives false, so
    /// readers can `return context.Fail(...)`.
    bool Fail(std::string_view message);
    const std::string& Error() const { return error; }
    bool Failed() const { return !error.empty(); }

    /// "Member.List[2].Field", empty at the root.
    std::string Path() const;

    /// Enters a member or an element for as long as it lives.
    class Scope {
    public:
        Scope(JsonReadContext& context, std::string_view member);
        Scope(JsonReadContext& context, std::size_t index);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonReadContext& context;
    };

private:
    std::vector<std::string> path;
    std::string error;
};

}  // namespace Quorvel
