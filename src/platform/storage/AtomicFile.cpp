/*
 * Replaces files whole by writing a uniquely named temporary file, flushing it and renaming it
 * over the target. Each stage that fails removes the temporary file and reports the system error,
 * leaving the target as it was. RemoveOrphans relies on the process id that Write puts into the
 * name to recognise files whose writer has died. A fault set beforehand makes one chosen stage of
 * the next Write fail.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <fmt/format.h>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Quorvel::Engine::AtomicFile {

namespace {

std::atomic<Fault> injectedFault{Fault::None};
// Together with the process id, keeps names apart within one process: two writes to "save" may use
// "save.tmp812-0" and "save.tmp812-1".
std::atomic<unsigned> tempCounter{0};

std::string SystemError(std::string_view what, const std::filesystem::path& path, int err) {
    return fmt::format("{} '{}': {}", what, path.string(), std::strerror(err));
}

// Writes every byte, retrying short writes and interrupted calls.
bool WriteAll(int fd, const char* data, std::size_t size) {
    // A write may accept only part: if 4 of 10 bytes go, the pointer moves by 4 and the next round
    // offers the other 6.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is only durable once the directory entry itself reaches the disk.
void SyncDirectory(const std::filesystem::path& dir) {
    // A target given as a bare file name has an empty parent, which means the current directory.
    // Failure here is not reported, as the new file is already in place.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void InjectFaultForTesting(Fault fault) {
    injectedFault.store(fault);
}

FileResult Write(const std::filesystem::path& path, std::string_view bytes) {
    // Takes the fault and clears it in one step, so it cannot reach a second Write even if this
    // one stops early.
    const Fault fault = injectedFault.exchange(Fault::None);
    const std::filesystem::path dir = path.parent_path();
    // Same directory as the target so the rename never crosses file systems.
    const std::filesystem::path temp =
        path.string() + fmt::format(".tmp{}-{}", static_cast<long>(::getpid()), tempCounter.fetch_add(1));

    // O_EXCL refuses a name that already exists instead of writing into that file. An injected
    // fault makes no system call and leaves errno unset, hence the fixed EIO below.
    const int fd = fault == Fault::Open ? -1 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return {false, SystemError("cannot create temporary file", temp, fault == Fault::Open ? EIO : errno)};
    }

    // The error number comes in as an argument, so it is read before close and unlink can change
    // errno.
    auto fail = [&](std::string_view what, int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        return FileResult{false, SystemError(what, path, err)};
    };

    if (fault == Fault::Write) {
        WriteAll(fd, bytes.data(), bytes.size() / 2);
        return fail("cannot write", EIO);
    }
    if (!WriteAll(fd, bytes.data(), bytes.size())) return fail("cannot write", errno);
    if (fault == Fault::Sync) return fail("cannot flush to disk", EIO);
    // Must come before the rename; otherwise a power loss could leave the target's name on
    // contents that never reached the disk.
    if (::fsync(fd) != 0) return fail("cannot flush to disk", errno);
    // Does not go through `fail`, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return {false, SystemError("cannot close", temp, err)};
    }
    const int renameResult = fault == Fault::Rename ? -1 : std::rename(temp.c_str(), path.c_str());
    if (renameResult != 0) {
        const int err = fault == Fault::Rename ? EIO : errno;
        ::unlink(temp.c_str());
        return {false, SystemError("cannot replace", path, err)};
    }
    SyncDirectory(dir);
    return {true, {}};
}

int RemoveOrphans(const std::filesystem::path& dir) {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        const std::size_t tmp = name.rfind(".tmp");
        if (tmp == std::string::npos || tmp == 0) continue;
        long pid = 0;
        unsigned counter = 0;
        char end = 0;
        // Exactly two conversions mean the name ends after the counter: "save.tmp812-3" gives 2,
        // while "save.tmp812-3x" fills `end` as well, gives 3 and is kept.
        if (std::sscanf(name.c_str() + tmp, ".tmp%ld-%u%c", &pid, &counter, &end) != 2 || pid <= 0) continue;
        // A writer still running owns its file; only a dead writer's file is an orphan.
        if (pid == static_cast<long>(::getpid()) || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code removeError;
        if (entry.is_regular_file(removeError) && std::filesystem::remove(entry.path(), removeError)) ++removed;
    }
    return removed;
}

std::optional<std::string> Read(const std::filesystem::path& path, std::string* error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        if (error) *error = SystemError("cannot open", path, errno);
        return std::nullopt;
    }
    std::string content;
    char buffer[8192];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, n);
    // fread gives 0 both at the end and on an error, and only ferror tells them apart. An empty
    // file is a success with an empty string.
    const bool failed = std::ferror(file) != 0;
    const int err = errno;
    std::fclose(file);
    if (failed) {
        if (error) *error = SystemError("cannot read", path, err);
        return std::nullopt;
    }
    return content;
}

}  // namespace Quorvel::Engine::AtomicFile
