#pragma once
// Preferences in a small text file:
//
//     # Velmora preferences
//     SensSlideData 150
//     musicStatus 1
//     end
//
// one key and its integer a line (the key is everything before the last space), closed by
// "end" so that a cut-off file is told from a whole one. Each change writes a new
// temporary file beside it (a name of its own, never through a symlink) and renames it
// over the old one, then syncs the folder, so the file on disk is always whole.
// Without a folder the store lives in memory only.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "engine/prefs.h"

namespace velmora {

class FilePrefs : public Prefs {
  public:
    // Reads the file in `folder` (prefs.txt); a file that cannot be read or is damaged
    // counts as empty, with one log line naming it and the line, and stays on disk until
    // the next change, which first moves it aside as prefs.txt.damaged. A line of a whole
    // file that is no key and whole number is named the same way and left out; the other
    // lines are read, and the file is moved aside alike.
    FilePrefs(std::optional<std::filesystem::path> folder, Log& log);

    int getInt(const std::string& key, int fallback = 0) const override;
    void setInt(const std::string& key, int value) override;
    bool hasKey(const std::string& key) const override;
    void deleteKey(const std::string& key) override;

    static constexpr const char* kFileName = "prefs.txt";

    // Called after each change has reached the file, for a file system that must then
    // be told to keep it (a browser's storage).
    void onWritten(std::function<void()> written) { onWritten_ = std::move(written); }

  private:
    void read();
    void write();
    std::filesystem::path temporaryName();
    std::filesystem::path damagedCopy() const;
    void keepDamagedFile();

    std::optional<std::filesystem::path> file_;
    Log& log_;
    std::map<std::string, int, std::less<>> values_;
    bool writeFailureReported_ = false;
    bool damagedOnDisk_ = false;
    unsigned instance_ = 0;
    unsigned writes_ = 0;
    std::function<void()> onWritten_;
};

// Where preferences live: $XDG_DATA_HOME/velmora, else ~/.local/share/velmora; nothing
// when neither is known.
std::optional<std::filesystem::path> userPrefsFolder();

}  // namespace velmora
