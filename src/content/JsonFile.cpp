/*
 * Turns files or embedded text into JSON documents and writes documents back to disk. Both readers
 * hand their input to the same engine parser and turn a failure into one ContentErrors entry plus
 * an empty optional. The writer reports through the log and a bool instead. No state is kept
 * between calls.
 */
#include "content/JsonFile.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/BoundedJson.h"

namespace Quorvel {

std::optional<Json> ReadJsonFile(const std::filesystem::path& path, const std::string& label, ContentErrors& errors) {
    const Engine::BoundedFile::Result read = Engine::BoundedFile::Read(path, Engine::BoundedFile::ContentBytes);
    if (!read.Bytes) {
        errors.Add(label, "",
                   read.Failure == Engine::BoundedFile::EFailure::Missing
                       ? std::string("file is missing or cannot be read")
                       : fmt::format("file cannot be used: {}", read.Error));
        return std::nullopt;
    }
    std::string error;
    std::optional<Json> document = Engine::BoundedJson::Parse<Json>(*read.Bytes, &error);
    if (!document) errors.Add(label, "", fmt::format("not valid JSON: {}", error));
    return document;
}

std::optional<Json> ParseJsonText(const std::string& text, const std::string& label, const std::string& field,
                                  ContentErrors& errors) {
    std::string error;
    std::optional<Json> document = Engine::BoundedJson::Parse<Json>(text, &error);
    if (!document) errors.Add(label, field, fmt::format("not valid JSON text: {}", error));
    return document;
}

bool WriteJsonFile(const std::filesystem::path& path, const Json& document) {
    std::filesystem::path temporary = path;
    // Appending keeps the temporary beside its target (a.json gives a.json.tmp), so the rename
    // below stays within one directory.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // The replace handler substitutes invalid UTF-8 in strings; the default handler would
        // throw here.
        out << document.dump(4, ' ', false, Json::error_handler_t::replace) << '\n';
        // Flushing first makes errors in still-buffered output show in the stream state tested
        // next.
        out.flush();
        if (!out) {
            Engine::Log::Error("Content", "{}: cannot write the file", path.string());
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        Engine::Log::Error("Content", "{}: cannot replace the file: {}", path.string(), ec.message());
        // This overwrites ec, so the rename's message has to be logged before it.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

double CleanNumber(float value) {
    // Widening 0.1f directly gives about 0.100000001; going through the text "0.1" gives the
    // double nearest to 0.1.
    return std::stod(fmt::format("{}", value));
}

}  // namespace Quorvel
