#pragma once
// A few calls on the engine's classes belong to the engine's own machinery: waking a
// batch of new objects, taking a fixed step, placing a collider in the physics world,
// handing a source to the sound backend. They take a BackendKey, which only code under
// platform/ can make (BackendAccess is defined there, in a header the game cannot
// include), so that game code that reaches for one does not compile.

namespace velmora {

class BackendKey {
    friend struct BackendAccess;
    BackendKey() = default;
};

}  // namespace velmora
