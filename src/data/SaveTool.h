#pragma once
// The save-file tools behind `quorvel save decode|encode|check`. Each gives
// the process exit code: 0 on success, 1 when a file is damaged or the input
// is rejected, 2 when the arguments name nothing usable. Results go to `out`,
// problems to `err`, each line naming the file it is about.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Quorvel {

class SaveRecordRegistry;

/// Prints the plain document text of a save file (its own name is the key),
/// followed by a newline.
int SaveDecode(const std::filesystem::path& file, std::ostream& out, std::ostream& err);

/// Reads a document from `in` and writes it as the save file `file`, keyed by
/// the file's own name. White space outside strings is dropped. The document
/// must be JSON and, for a known save file, must load as that file's record;
/// otherwise nothing is written.
int SaveEncode(const std::filesystem::path& file, std::istream& in, std::ostream& out, std::ostream& err);

/// Loads every known save file in `directory` into its record and prints
/// "<file>: <document as written back>", or "<file>: <warning>" with the
/// reason on `err` for a file the game could not load. Missing files are
/// reported the same way but are not failures (a new player has none); ".sav"
/// files the game does not know are listed on `err` and ignored.
int SaveCheck(const std::filesystem::path& directory, std::ostream& out, std::ostream& err);
int SaveCheck(const std::filesystem::path& directory, const SaveRecordRegistry& registry, std::ostream& out,
              std::ostream& err);

/// `text` without white space outside string literals.
std::string CompactJsonText(std::string_view text);

}  // namespace Quorvel
