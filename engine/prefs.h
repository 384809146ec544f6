#pragma once
// Integers stored on the device by key. Every change is written through at once, so a
// crash or a killed process loses nothing that was set.

#include <string>

#include "engine/engine.h"

namespace velmora {

class Prefs : public Service {
  public:
    virtual int getInt(const std::string& key, int fallback = 0) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual bool hasKey(const std::string& key) const = 0;
    virtual void deleteKey(const std::string& key) = 0;
};

}  // namespace velmora
