#include "platform/core/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velmora {

namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

std::optional<std::string> readTextFile(const std::filesystem::path& file, std::size_t limit,
                                        std::string& why) {
    // Not blocking: opening a FIFO for reading would wait for a writer.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        why = std::string("cannot open the file (") + std::strerror(errno) + ")";
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        why = "not a regular file";
        return std::nullopt;
    }
    if (static_cast<std::size_t>(status.st_size) > limit) {
        why = "larger than " + std::to_string(limit) + " bytes";
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t got = ::read(fd.get(), text.data() + done, text.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            why = std::string("cannot read the file (") + std::strerror(errno) + ")";
            return std::nullopt;
        }
        if (got == 0) break;  // it shrank while we read
        done += static_cast<std::size_t>(got);
    }
    text.resize(done);
    return text;
}

}  // namespace velmora
