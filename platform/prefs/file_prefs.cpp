#include "platform/prefs/file_prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <random>
#include <sstream>
#include <vector>

#include "platform/core/text_file.h"

namespace velmora {

namespace {
constexpr std::string_view kHeader = "# Velmora preferences";
constexpr std::string_view kEnd = "end";

// A preferences file is a few short lines; anything bigger is not one.
constexpr std::size_t kMaxFileBytes = 64 << 10;
// A damaged line is quoted in the log only so far.
constexpr std::size_t kQuotedChars = 60;

std::string cutShort(const std::string& line) {
    if (line.size() <= kQuotedChars) return "\"" + line + "\"";
    return "\"" + line.substr(0, kQuotedChars) + "...\" (" + std::to_string(line.size()) +
           " characters)";
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

struct BadFile {
    int line;
    std::string reason;
};

struct ParsedFile {
    std::map<std::string, int, std::less<>> values;
    // Lines that are no key and whole number: one damaged setting need not cost the others.
    std::vector<BadFile> badLines;
};

// The entries of a whole file and its lines that are not entries; throws where a file
// is damaged as a whole.
ParsedFile parse(std::istream& in) {
    ParsedFile parsed;
    std::string line;
    int number = 0;
    bool ended = false;
    while (std::getline(in, line)) {
        ++number;
        if (ended) {
            if (!line.empty()) throw BadFile{number, "text after \"end\""};
            continue;
        }
        if (number == 1 && line.starts_with('#')) continue;
        if (line == kEnd) {
            ended = true;
            continue;
        }
        const size_t space = line.rfind(' ');
        std::optional<int> value;
        if (space != std::string::npos && space > 0)
            value = parseInt(std::string_view(line).substr(space + 1));
        if (value) {
            parsed.values[line.substr(0, space)] = *value;
        } else {
            parsed.badLines.push_back(
                {number, "expected a key and a whole number, found " + cutShort(line)});
        }
    }
    if (!ended) throw BadFile{number + 1, "the file is cut off before \"end\""};
    return parsed;
}

void warnOfBadLines(Log& log, const std::filesystem::path& file,
                    const std::filesystem::path& keptAs, const std::vector<BadFile>& badLines) {
    const BadFile& first = badLines.front();
    const size_t others = badLines.size() - 1;
    log.warning(file.string(), ":", first.line, ": ", first.reason,
                others ? " (and " + std::to_string(others) + " more such lines)" : "",
                "; the line is left out and the rest read, and the file is kept as ",
                keptAs.filename().string(), " when the next change replaces it");
}

// Makes the file new (never one already there, never through a planted symlink) and
// writes it whole.
bool writeWhole(const std::filesystem::path& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // The rename must not land before the bytes do, or a power cut leaves an empty file.
    const bool ok = done == text.size() && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}
// The rename lives in the folder's entries: until they reach the disk, a power cut can
// bring the old file back.
bool syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}
}  // namespace

std::optional<std::filesystem::path> userPrefsFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "velmora";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "velmora";
    }
    return std::nullopt;
}

FilePrefs::FilePrefs(std::optional<std::filesystem::path> folder, Log& log) : log_(log) {
    if (folder) file_ = *folder / kFileName;
    read();
}

void FilePrefs::read() {
    if (!file_) return;
    std::error_code missing;
    if (!std::filesystem::exists(*file_, missing)) return;  // the first start
    std::string why;
    const auto text = readTextFile(*file_, kMaxFileBytes, why);
    if (!text) {
        log_.warning(file_->string(), ": cannot read the preferences (", why,
                     "); starting without them");
        damagedOnDisk_ = true;
        return;
    }
    std::istringstream in(*text);
    try {
        ParsedFile parsed = parse(in);
        values_ = std::move(parsed.values);
        if (!parsed.badLines.empty()) {
            warnOfBadLines(log_, *file_, damagedCopy(), parsed.badLines);
            damagedOnDisk_ = true;
        }
    } catch (const BadFile& bad) {
        log_.warning(file_->string(), ":", bad.line, ": ", bad.reason,
                     "; the preferences start empty, and the file is kept as ",
                     damagedCopy().filename().string(), " when the next change replaces it");
        damagedOnDisk_ = true;
    }
}

int FilePrefs::getInt(const std::string& key, int fallback) const {
    auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

bool FilePrefs::hasKey(const std::string& key) const {
    return values_.contains(key);
}

void FilePrefs::setInt(const std::string& key, int value) {
    if (key.empty() || key.find_first_of("\r\n") != std::string::npos) {
        log_.warning("preferences: refused the key \"", key, "\": it must be one non-empty line");
        return;
    }
    values_[key] = value;
    write();
}

void FilePrefs::deleteKey(const std::string& key) {
    if (values_.erase(key)) write();
}

// A name no other instance sharing the folder uses at the same moment: the process, a
// draw made once per store, and the count of its writes.
std::filesystem::path FilePrefs::temporaryName() {
    if (!instance_) instance_ = std::random_device{}();
    std::filesystem::path temporary = *file_;
    temporary += "." + std::to_string(::getpid()) + "-" + std::to_string(instance_) + "-" +
                 std::to_string(++writes_) + ".tmp";
    return temporary;
}

std::filesystem::path FilePrefs::damagedCopy() const {
    std::filesystem::path copy = *file_;
    copy += ".damaged";
    return copy;
}

// What a damaged file still holds may be all a player has saved: it goes aside, not away.
void FilePrefs::keepDamagedFile() {
    if (!damagedOnDisk_) return;
    std::error_code error;
    std::filesystem::rename(*file_, damagedCopy(), error);
    if (error && error != std::errc::no_such_file_or_directory) {
        log_.warning(file_->string(), ": cannot keep the damaged preferences as ",
                     damagedCopy().filename().string(), " (", error.message(), ")");
    }
    damagedOnDisk_ = false;
}

void FilePrefs::write() {
    if (!file_) return;
    keepDamagedFile();
    std::ostringstream text;
    text << kHeader << "\n";
    for (const auto& [key, value] : values_) text << key << " " << value << "\n";
    text << kEnd << "\n";

    const std::filesystem::path temporary = temporaryName();
    std::error_code error;
    std::filesystem::create_directories(file_->parent_path(), error);
    bool ok = !error;
    if (ok && !writeWhole(temporary, text.str())) {
        error = std::error_code(errno, std::generic_category());
        ok = false;
    }
    if (ok) std::filesystem::rename(temporary, *file_, error);
    ok = ok && !error;
    if (ok && !syncFolder(file_->parent_path())) {
        error = std::error_code(errno, std::generic_category());
        ok = false;
    }
    if (!ok) {
        if (!writeFailureReported_) {
            log_.warning(file_->string(), ": cannot write the preferences (", error.message(),
                         "); they are kept until the game ends");
        }
        std::filesystem::remove(temporary, error);
    }
    writeFailureReported_ = !ok;
    if (ok && onWritten_) onWritten_();
}

}  // namespace velmora
