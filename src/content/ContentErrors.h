#pragma once
// Problems found while reading authored content. Readers never stop at the
// first problem: they record it here, substitute a safe value and carry on, so
// one pass names every broken file and field.

#include <string>
#include <string_view>
#include <vector>

namespace Quorvel {

struct ContentError {
    std::string File;     // path of the file, relative to the content folder
    std::string Field;    // dotted path of the field inside the file, empty for the whole file
    std::string Message;  // what is wrong

    /// "file: field: message" (the field part is left out when empty).
    std::string ToString() const;
};

class ContentErrors {
public:
    /// When `logEach` is set every error is also written to the log (category "Content") as it is found.
    explicit ContentErrors(bool logEach = true) : logEach(logEach) {}

    void Add(std::string_view file, std::string_view field, std::string message);

    const std::vector<ContentError>& Errors() const { return errors; }
    bool Empty() const { return errors.empty(); }
    std::size_t Count() const { return errors.size(); }
    /// True when some error's text contains `text` (used by tools and tests to look for one problem).
    bool Contains(std::string_view text) const;

private:
    bool logEach;
    std::vector<ContentError> errors;
};

}  // namespace Quorvel
