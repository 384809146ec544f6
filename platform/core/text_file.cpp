/*
 * Opens a file once, checks the opened descriptor and then reads through that same descriptor, so
 * the checks and the reads concern one file even if the path is replaced meanwhile. A GuardedFile
 * owns its descriptor and closes it when destroyed. Reads pass explicit offsets and so share no
 * file position.
 */
#include "platform/core/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace velmora {

namespace {

// Reads errno, so it must be called before anything else can change it.
std::string failure(const char* what) {
    return std::string(what) + " (" + std::strerror(errno) + ")";
}

}  // namespace

std::optional<GuardedFile> GuardedFile::open(const std::filesystem::path& file, std::size_t limit,
                                             std::string& why) {
    // Not blocking: opening a FIFO for reading would wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = failure("cannot open the file");
        return std::nullopt;
    }
    // Wrapped before the checks, so that each early return closes the descriptor.
    GuardedFile opened(fd, 0);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        why = "not a regular file";
        return std::nullopt;
    }
    if (static_cast<std::size_t>(status.st_size) > limit) {
        why = "larger than " + std::to_string(limit) + " bytes";
        return std::nullopt;
    }
    opened.size_ = static_cast<std::size_t>(status.st_size);
    return opened;
}

GuardedFile::GuardedFile(GuardedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}

GuardedFile::~GuardedFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool GuardedFile::readAt(std::uint64_t at, void* into, std::size_t bytes) const {
    auto* bytesInto = static_cast<char*>(into);
    while (bytes > 0) {
        const ssize_t got = ::pread(fd_, bytesInto, bytes, off_t(at));
        if (got < 0 && errno == EINTR) continue;
        // pread may give less than asked, so the loop goes on from there; 0 means the end came too
        // soon.
        if (got <= 0) return false;
        bytesInto += got;
        bytes -= std::size_t(got);
        at += std::uint64_t(got);
    }
    return true;
}

std::optional<std::string> GuardedFile::readAll(std::string& why) const {
    // The size from opening bounds the read: text appended since is left out.
    std::string text(size_, '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t got = ::pread(fd_, text.data() + done, text.size() - done, off_t(done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            why = failure("cannot read the file");
            return std::nullopt;
        }
        if (got == 0) break;  // it shrank while we read
        done += std::size_t(got);
    }
    text.resize(done);
    return text;
}

std::optional<std::string> readTextFile(const std::filesystem::path& file, std::size_t limit,
                                        std::string& why) {
    const auto opened = GuardedFile::open(file, limit, why);
    if (!opened) return std::nullopt;
    return opened->readAll(why);
}

}  // namespace velmora
