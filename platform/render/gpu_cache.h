#pragma once
// Graphics-card copies of shared assets (meshes, textures), made on first use and
// dropped once the asset itself is gone.

#include <memory>
#include <unordered_map>

namespace velmora {

template <class Source, class Resource>
class GpuCache {
  public:
    // The copy of `source`, made by `upload(const Source&)` when there is none yet.
    template <class Upload>
    Resource& get(const std::shared_ptr<const Source>& source, Upload&& upload) {
        Entry& entry = entries_[source.get()];
        // A new asset can be born at the address of one that died.
        if (entry.source.lock() != source) entry = {source, upload(*source)};
        return entry.resource;
    }

    void dropUnused() {
        std::erase_if(entries_, [](const auto& e) { return e.second.source.expired(); });
    }

  private:
    struct Entry {
        std::weak_ptr<const Source> source;
        Resource resource;
    };
    std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace velmora
