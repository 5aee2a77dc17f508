/*
 * Reads and writes the container files that hold one string each. Read does the real work and
 * reports Missing, Damaged or Read without logging; Load wraps it for the data directory and turns
 * any failure into a logged warning and an empty string. Both Save forms end in one atomic write.
 */
#include "data/SaveSystem.h"

#include <fmt/format.h>

#include "data/SaveContainer.h"
#include "data/SaveManager.h"
#include "platform/storage/BoundedFile.h"
#include "platform/storage/DataDirectory.h"

namespace Quorvel {

namespace {

std::filesystem::path Join(const std::filesystem::path& directory, std::string_view fileName) {
    // Joined as text, "<dir>/<name>", the form the warnings show.
    std::string dir = directory.string();
    // One trailing slash is dropped so that the added separator is not doubled: "saves/" and
    // "x.sav" give "saves/x.sav".
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return std::filesystem::path(fmt::format("{}/{}", dir, fileName));
}

}  // namespace

std::filesystem::path SaveSystem::FilePath(std::string_view fileName) {
    return Join(Engine::DataDirectory::Path(), fileName);
}

Engine::FileResult SaveSystem::Save(std::string_view fileName, std::string_view text) {
    return Save(Engine::DataDirectory::Path(), fileName, text);
}

Engine::FileResult SaveSystem::Save(const std::filesystem::path& directory, std::string_view fileName,
                                    std::string_view text) {
    return Engine::AtomicFile::Write(Join(directory, fileName), SaveContainer::Write(text));
}

std::string SaveSystem::Load(std::string_view fileName) {
    SaveFileText read = Read(Engine::DataDirectory::Path(), fileName);
    if (read.Status == ESaveFileRead::Read) return std::move(read.Text);
    SaveManager::LogLoadFailure(read);
    return {};
}

SaveFileText SaveSystem::Read(const std::filesystem::path& directory, std::string_view fileName) {
    const std::filesystem::path path = Join(directory, fileName);
    Engine::BoundedFile::Result read = Engine::BoundedFile::Read(path, Engine::BoundedFile::SaveBytes);
    // Missing is told apart first because it is an ordinary outcome; any other read without bytes
    // counts as damaged.
    if (read.Failure == Engine::BoundedFile::EFailure::Missing) {
        return {ESaveFileRead::Missing, {}, fmt::format("{}{}", FileNotFoundWarning, path.string())};
    }
    if (!read.Bytes) return {ESaveFileRead::Damaged, {}, std::move(read.Error)};
    std::string error;
    auto text = SaveContainer::Read(*read.Bytes, &error);
    // The container's error does not come with the path here, so it is put in front.
    if (!text) return {ESaveFileRead::Damaged, {}, fmt::format("{}: {}", path.string(), error)};
    return {ESaveFileRead::Read, std::move(*text), {}};
}

}  // namespace Quorvel
