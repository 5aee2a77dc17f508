/*
 * Reads a whole file into memory under a size limit, refusing what is not a regular file. Read
 * opens the path, judges the open descriptor by type and size, and only then reserves memory and
 * reads. Since the file may change meanwhile, the loop checks the limit again as it goes. ReadText
 * wraps Read for callers that need only the text and a message.
 */
#include "platform/storage/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstring>

namespace Quorvel::Engine::BoundedFile {

namespace {

Result Fail(EFailure failure, std::string error) {
    return {std::nullopt, failure, std::move(error)};
}

}  // namespace

Result Read(const std::filesystem::path& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // A path that runs through something other than a directory counts as missing too, not as
        // unreadable.
        if (err == ENOENT || err == ENOTDIR)
            return Fail(EFailure::Missing, fmt::format("{}: no such file", path.string()));
        return Fail(EFailure::Unreadable, fmt::format("{}: cannot open: {}", path.string(), std::strerror(err)));
    }
    struct stat info {};
    // Asks the descriptor, not the path, so the checks hold for the very file being read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        const int err = errno;
        ::close(fd);
        return Fail(EFailure::Unreadable, fmt::format("{}: cannot inspect: {}", path.string(), std::strerror(err)));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return Fail(EFailure::NotRegular, fmt::format("{}: not a regular file", path.string()));
    }
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return Fail(EFailure::TooLarge, fmt::format("{}: {} bytes, more than the {} bytes such a file may hold",
                                                    path.string(), static_cast<std::intmax_t>(info.st_size), maxBytes));
    }
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    // One byte past the limit tells a file that grew while it was read.
    char probe = 0;
    // Fills the expected size, then probes byte by byte until the end. With 10 bytes expected and
    // a limit of 12, a file grown to 13 has its 11th and 12th bytes appended and is refused at the
    // 13th. An unchanged file ends on its first probe.
    while (true) {
        char* target = filled < bytes.size() ? bytes.data() + filled : &probe;
        const std::size_t want = filled < bytes.size() ? bytes.size() - filled : 1;
        const ssize_t n = ::read(fd, target, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return Fail(EFailure::Unreadable, fmt::format("{}: cannot read: {}", path.string(), std::strerror(err)));
        }
        if (n == 0) break;
        if (target == &probe) {
            if (filled + 1 > maxBytes) {
                ::close(fd);
                return Fail(EFailure::TooLarge,
                            fmt::format("{}: grew past the {} bytes such a file may hold", path.string(), maxBytes));
            }
            bytes.push_back(probe);
            ++filled;
            continue;
        }
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // If the file shrank while being read, this cuts off the zero bytes that were never filled.
    bytes.resize(filled);
    return {std::move(bytes), EFailure::None, {}};
}

std::optional<std::string> ReadText(const std::filesystem::path& path, std::size_t maxBytes, std::string* error) {
    Result read = Read(path, maxBytes);
    // Written on failure only, so the caller's string keeps its old contents after a success.
    if (!read.Bytes && error) *error = std::move(read.Error);
    return std::move(read.Bytes);
}

}  // namespace Quorvel::Engine::BoundedFile
