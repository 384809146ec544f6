#pragma once
// The build's own settings (assets/settings.yaml): values that are neither scene content
// nor stored on the device, such as the advert client's key and the maker's addresses.

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace velmora {

class Settings : public Service {
  public:
    // The value at a dotted key ("links.store", "ads.appKey"), or `fallback` when the
    // file has no such key.
    virtual std::string text(std::string_view key, std::string_view fallback = "") const = 0;
    virtual float number(std::string_view key, float fallback) const = 0;
};

}  // namespace velmora
