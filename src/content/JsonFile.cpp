#include "content/JsonFile.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"

namespace Quorvel {

std::optional<Json> ReadJsonFile(const std::filesystem::path& path, const std::string& label, ContentErrors& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.Add(label, "", "file is missing or cannot be read");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return Json::parse(text.str());
    } catch (const Json::exception& e) {
        errors.Add(label, "", fmt::format("not valid JSON: {}", e.what()));
        return std::nullopt;
    }
}

std::optional<Json> ParseJsonText(const std::string& text, const std::string& label, const std::string& field,
                                  ContentErrors& errors) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        errors.Add(label, field, fmt::format("not valid JSON text: {}", e.what()));
        return std::nullopt;
    }
}

bool WriteJsonFile(const std::filesystem::path& path, const Json& document) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document.dump(4, ' ', false, Json::error_handler_t::replace) << '\n';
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
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

double CleanNumber(float value) {
    return std::stod(fmt::format("{}", value));
}

}  // namespace Quorvel
