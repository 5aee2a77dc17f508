/*
 * Carries out the decode, encode and check commands on top of SaveManager's text layer, reporting
 * through the given streams and an exit code. Decode deciphers one file and prints it. Encode
 * reads a bounded input, compacts it, and writes only after the text has parsed and, for a
 * registered file name, loaded as that file's record. Check runs each registered file through its
 * record loader, then lists the leftover save files. None of them moves a damaged file aside,
 * unlike the game's own load.
 */
#include "data/SaveTool.h"

#include <algorithm>
#include <iostream>
#include <set>
#include <system_error>

#include "data/SaveManager.h"
#include "data/SaveRecordRegistry.h"
#include "platform/storage/BoundedFile.h"

namespace Quorvel {

namespace {

constexpr int ExitOk = 0;
constexpr int ExitDamaged = 1;
constexpr int ExitUsage = 2;

// The directory part of a path given on the command line ("x.sav" means the current one).
std::filesystem::path DirectoryOf(const std::filesystem::path& file) {
    // A bare "x.sav" has an empty parent path, and joining that as text would give "/x.sav" in the
    // root directory, so "." stands in for it.
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

// A one-pass scan with two flags: inString keeps white space inside literals, and escaped keeps a
// quote after a backslash from ending the literal. For example {"a b": 1} becomes {"a b":1}. It
// does not check the syntax; SaveEncode parses the result afterwards.
std::string CompactJsonText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            out += c;
            // An escaped character is consumed whatever it is, so in "\\" the second backslash
            // does not escape the closing quote.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c == '"') inString = true;
        out += c;
    }
    return out;
}

int SaveDecode(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
    // A path such as "saves/" ends in a separator and has no file name, which leaves nothing to
    // use as the key.
    if (!file.has_filename()) {
        err << "save decode: '" << file.string() << "' names no file\n";
        return ExitUsage;
    }
    const std::string fileName = file.filename().string();
    const SaveFileText text = SaveManager::LoadPlainText(DirectoryOf(file), fileName);
    if (text.Status != ESaveFileRead::Read) {
        err << fileName << ": " << SaveManager::WarningFor(text) << '\n';
        if (text.Status == ESaveFileRead::Damaged) err << text.Error << '\n';
        // A missing file means the argument named nothing usable, hence the usage code; only
        // unreadable content gives the damaged code.
        return text.Status == ESaveFileRead::Missing ? ExitUsage : ExitDamaged;
    }
    out << text.Text << '\n';
    return ExitOk;
}

int SaveEncode(const std::filesystem::path& file, std::istream& in, std::ostream& out, std::ostream& err) {
    if (!file.has_filename()) {
        err << "save encode: '" << file.string() << "' names no file\n";
        return ExitUsage;
    }
    const std::string fileName = file.filename().string();
    // No more than a save file may hold, plus one byte to tell a longer input.
    std::string input(Engine::BoundedFile::SaveBytes + 1, '\0');
    in.read(input.data(), static_cast<std::streamsize>(input.size()));
    // The buffer was filled with zero bytes up to its full size, so it is cut to what really
    // arrived.
    input.resize(static_cast<std::size_t>(in.gcount()));
    // An input shorter than the buffer sets both eof and fail, which is the normal case. Only a
    // failure without eof means that reading itself broke.
    if (!in.eof() && in.fail() && input.size() <= Engine::BoundedFile::SaveBytes) {
        err << fileName << ": cannot read the document from standard input; nothing written\n";
        return ExitDamaged;
    }
    if (input.size() > Engine::BoundedFile::SaveBytes) {
        err << fileName << ": standard input holds more than the " << Engine::BoundedFile::SaveBytes
            << " bytes a save file may hold; nothing written\n";
        return ExitDamaged;
    }
    const std::string document = CompactJsonText(input);

    std::string error;
    if (!ParseSaveJson(document, &error)) {
        err << fileName << ": standard input: " << error << "; nothing written\n";
        return ExitDamaged;
    }
    const SaveRecordRegistry& registry = SaveRecordRegistry::Default();
    // A name with no registered record only has to hold valid JSON. When a key is found, Find has
    // a loader for it, so the pointer can be used directly.
    if (const auto key = registry.KeyOfFile(fileName)) {
        const SaveRecordCheck check = (*registry.Find(*key))(document);
        if (!check.Ok) {
            err << fileName << ": standard input does not load as this file's record: " << check.Error
                << "; nothing written\n";
            return ExitDamaged;
        }
    }
    // What gets stored is the compacted input, not check.Json; the record only served as a test.
    const Engine::FileResult written = SaveManager::SavePlainText(DirectoryOf(file), fileName, document);
    if (!written.ok) {
        err << fileName << ": " << written.error << '\n';
        return ExitDamaged;
    }
    out << "wrote " << file.string() << '\n';
    return ExitOk;
}

int SaveCheck(const std::filesystem::path& directory, std::ostream& out, std::ostream& err) {
    return SaveCheck(directory, SaveRecordRegistry::Default(), out, err);
}

int SaveCheck(const std::filesystem::path& directory, const SaveRecordRegistry& registry, std::ostream& out,
              std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::is_directory(directory, ec)) {
        err << "save check: '" << directory.string() << "' is not a directory\n";
        return ExitUsage;
    }

    // One damaged file sets the exit code but does not stop the loop, so the remaining files are
    // still reported.
    int result = ExitOk;
    std::set<std::string> known;
    for (const ESaveData key : registry.Keys()) {
        const std::string fileName = SaveManager::KeyToPath(key);
        // Added before reading, so that a registered file is not listed as unknown below even when
        // it is damaged.
        known.insert(fileName);
        const SaveFileText text = SaveManager::LoadPlainText(directory, fileName);
        if (text.Status == ESaveFileRead::Missing) {
            out << fileName << ": " << SaveManager::WarningFor(text) << '\n';
            continue;
        }
        if (text.Status == ESaveFileRead::Damaged) {
            out << fileName << ": " << SaveManager::WarningFor(text) << '\n';
            err << text.Error << '\n';
            result = ExitDamaged;
            continue;
        }
        const SaveRecordCheck check = (*registry.Find(key))(text.Text);
        if (!check.Ok) {
            // Gives a record failure the same shape as a failed read, so both print the same
            // warning and a reason with the path.
            const SaveFileText invalid = SaveManager::InvalidContent(directory, fileName, check.Error);
            out << fileName << ": " << SaveManager::WarningFor(invalid) << '\n';
            err << invalid.Error << '\n';
            result = ExitDamaged;
            continue;
        }
        out << fileName << ": " << check.Json << '\n';
    }

    std::vector<std::string> unknown;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
        const std::string name = entry.path().filename().string();
        // Files kept aside are skipped here, because the extension of "x.sav.damaged" is
        // ".damaged".
        if (entry.path().extension() == SaveManager::savefileExtensions && !known.contains(name)) {
            unknown.push_back(name);
        }
    }
    // If the directory cannot be opened, the iterator starts at its end and the loop does nothing,
    // so the error shows only here. This code replaces an earlier damaged result.
    if (ec) {
        err << "save check: cannot list '" << directory.string() << "': " << ec.message() << '\n';
        return ExitUsage;
    }
    // Directory order is unspecified; sorting keeps the output the same between runs.
    std::sort(unknown.begin(), unknown.end());
    for (const std::string& name : unknown) err << name << ": not a save file of the game; ignored\n";
    return result;
}

}  // namespace Quorvel
