// The navigation components: their editor fields and how they reach the service.

#include "engine/navigation.h"
#include "platform/core/backend_access.h"

namespace velmora {

void NavMeshSettings::fields(Fields& f) {
    f("agentRadius", agentRadius);
    f("agentHeight", agentHeight);
    f("agentClimb", agentClimb);
    f("agentSlope", agentSlope);
    f("cellSize", cellSize);
}

void NavMeshAgent::fields(Fields& f) {
    f("speed", speed);
    f("acceleration", acceleration);
    f("angularSpeed", angularSpeed);
    f("stoppingDistance", stoppingDistance);
    f("baseOffset", baseOffset);
    f("updateRotation", updateRotation);
    f("autoBraking", autoBraking);
}

// The service keeps the agent's address, so onDisable() has to take it out again before the
// component goes away.
void NavMeshAgent::onEnable() {
    navigation().addAgent(*this, backendKey());
}

void NavMeshAgent::onDisable() {
    navigation().removeAgent(*this, backendKey());
}

// True also for a target out of reach, where the path ends as near as it gets; false without a
// mesh or a place on it.
bool NavMeshAgent::setDestination(Vec3 target) {
    return navigation().setAgentDestination(*this, target, backendKey());
}

void NavMeshAgent::resetPath() {
    navigation().resetAgentPath(*this, backendKey());
}

// False when no mesh lies near the position; the agent's transform is then left alone.
bool NavMeshAgent::warp(Vec3 position) {
    return navigation().warpAgent(*this, position, backendKey());
}

bool NavMeshAgent::isOnNavMesh() const {
    return navigation().agentOnMesh(*this);
}

}  // namespace velmora
