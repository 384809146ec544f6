/*
 * Registers each collider, the rigid body and the character controller with the engine's component
 * registry under its class name, then installs a BulletPhysics built on the same engine.
 */
#include "platform/app/install.h"
#include "platform/physics/bullet_physics.h"

namespace velmora {

void installPhysics(Engine& engine, const RunOptions&) {
    ComponentRegistry& registry = engine.registry();
    registry.add<BoxCollider>("BoxCollider");
    registry.add<SphereCollider>("SphereCollider");
    registry.add<CapsuleCollider>("CapsuleCollider");
    registry.add<MeshCollider>("MeshCollider");
    registry.add<Rigidbody>("Rigidbody");
    registry.add<CharacterController>("CharacterController");
    engine.install(std::make_unique<BulletPhysics>(engine));
}

}  // namespace velmora
