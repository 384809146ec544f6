#include "platform/render/picture_loader.h"

#include <algorithm>
#include <span>

#include "engine/engine.h"
#include "platform/core/beside.h"
#include "platform/core/content_cache.h"
#include "platform/core/paths.h"
#include "platform/render/png.h"

namespace velmora {

namespace {

constexpr std::uint32_t kListVersion = 1;
// The lists of a few folders' starts in a few scenes.
constexpr std::size_t kListsKept = 16;
// A list longer than this is not what a start reads.
constexpr std::size_t kLongestList = 1024;

ContentCache listCache() {
    const std::filesystem::path folder = cacheDir();
    return ContentCache(folder.empty() ? folder : folder / "starts", ".list", kListsKept);
}

std::uint64_t listKey(const std::filesystem::path& folder, const std::string& start) {
    ContentKey key;
    key.add(kListVersion);
    const std::string where = folder.string() + '\n' + start;
    key.add(std::as_bytes(std::span(where)));
    return key.value();
}

// Names, one a line. A kept list that does not read as one is no list.
std::vector<std::string> namesIn(const std::vector<unsigned char>& text) {
    std::vector<std::string> names(1);
    for (unsigned char c : text) {
        if (c == '\n') {
            names.emplace_back();
        } else if (c < ' ') {
            return {};
        } else {
            names.back() += static_cast<char>(c);
        }
    }
    names.pop_back();
    const bool sensible =
        names.size() <= kLongestList &&
        std::none_of(names.begin(), names.end(), [](const std::string& n) { return n.empty(); });
    return sensible ? names : std::vector<std::string>{};
}

std::vector<unsigned char> listOf(const std::vector<std::string>& names) {
    std::vector<unsigned char> text;
    for (const std::string& name : names) {
        text.insert(text.end(), name.begin(), name.end());
        text.push_back('\n');
    }
    return text;
}

std::filesystem::path fileOf(const std::filesystem::path& folder, const std::string& name) {
    return folder / (name + ".png");
}

}  // namespace

PictureLoader::PictureLoader(std::filesystem::path folder, std::string start,
                             std::function<bool()> starting)
    : folder_(std::move(folder)), start_(std::move(start)), starting_(std::move(starting)) {
    if (start_.empty()) return;
    if (auto kept = listCache().find(listKey(folder_, start_))) ahead_ = namesIn(*kept);
    if (ahead_.empty()) return;
    reading_ = startBeside([folder = folder_, names = ahead_] {
        ReadAhead read;
        for (const std::string& name : names) {
            std::string error;
            try {
                read[name] = readCachedPng(fileOf(folder, name), error);
            } catch (const std::exception&) {
                // Left to be read as ever, when it is asked for.
            }
        }
        return read;
    });
}

PictureLoader::~PictureLoader() {
    if (reading_.valid()) reading_.wait();
    if (!start_.empty() && !startRead_.empty() && startRead_ != ahead_) {
        listCache().store(listKey(folder_, start_), listOf(startRead_));
    }
}

std::shared_ptr<Texture> PictureLoader::load(const std::string& name) {
    if (reading_.valid()) read_ = reading_.get();
    if (starting_()) {
        startRead_.push_back(name);
    } else {
        read_.clear();  // what the start did not ask for after all
    }
    std::optional<Texture> picture;
    if (auto ahead = read_.find(name); ahead != read_.end()) {
        picture = std::move(ahead->second);
        read_.erase(ahead);
    }
    const std::filesystem::path file = fileOf(folder_, name);
    std::string error;
    // One that was not read ahead is read now, and refused naming its file.
    if (!picture) picture = readCachedPng(file, error);
    if (!picture) throw AssetError("texture " + file.string() + ": " + error);
    picture->name = name;
    return std::make_shared<Texture>(std::move(*picture));
}

}  // namespace velmora
