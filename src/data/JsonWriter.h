#pragma once
// Compact JSON text in the save documents' shape: no white space at all,
// members in the order they are written, and integer dictionary keys as bare
// digits ({0:0,1:100}), which a general JSON library cannot produce.
//
// The caller pairs every Begin with its End and gives every object member a
// key before its value; a mistake there is a programming error and asserts.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel {

class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();

    /// A member name, written quoted.
    void Key(std::string_view name);
    /// An integer dictionary key, written as bare digits.
    void IntKey(std::int64_t key);

    void Int(std::int64_t value);
    /// The shortest text that reads back as the same single-precision value,
    /// always with a decimal point ("3.0", "0.25"); non-finite values write 0.0.
    void Float(float value);
    void Bool(bool value);
    void String(std::string_view value);
    void Null();

    /// The text written so far; complete once every Begin has its End.
    const std::string& Text() const { return out; }
    bool IsComplete() const { return scopes.empty() && !out.empty(); }

private:
    struct Scope {
        bool isObject = false;
        bool hasMembers = false;
        bool expectValue = false;  // objects only: a key was written, its value is next
    };

    void BeforeValue();
    void BeforeKey();
    void WriteQuoted(std::string_view text);

    std::string out;
    std::vector<Scope> scopes;
};

}  // namespace Quorvel
