#pragma once
// Makes the key that opens the engine's backend-only calls (engine/backend_key.h).

#include "engine/backend_key.h"

namespace velmora {

struct BackendAccess {
    static BackendKey key() { return {}; }
};

inline BackendKey backendKey() {
    return BackendAccess::key();
}

}  // namespace velmora
