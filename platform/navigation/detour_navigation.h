#pragma once
// Navigation on Recast and Detour: the walkable mesh of the loaded scene and the
// agents walking it, each along a Detour path corridor.

#include <DetourPathCorridor.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/navigation.h"
#include "platform/navigation/walkable_mesh.h"

namespace velmora {

class DetourNavigation : public Navigation {
  public:
    DetourNavigation(Engine& engine, ContentCache cache)
        : engine_(engine), cache_(std::move(cache)) {}

    void sceneLoaded(Scene& scene) override { rebuild(scene); }
    void rebuild(Scene& scene) override;
    std::optional<GroundRefusal> refuseGround(const std::vector<GameObject*>& roots) const override;
    void moveAgents(float dt) override;
    bool hasWalkableMesh() const override { return mesh_ != nullptr; }
    std::optional<Vec3> nearestPoint(Vec3 position, float maxDistance) const override;
    std::vector<Vec3> findPath(Vec3 from, Vec3 to) const override;

    void addAgent(NavMeshAgent& agent, BackendKey) override;
    void removeAgent(NavMeshAgent& agent, BackendKey) override;
    bool setAgentDestination(NavMeshAgent& agent, Vec3 target, BackendKey) override;
    void resetAgentPath(NavMeshAgent& agent, BackendKey) override;
    bool warpAgent(NavMeshAgent& agent, Vec3 position, BackendKey) override;
    bool agentOnMesh(const NavMeshAgent& agent) const override;

  private:
    struct Walker {
        NavMeshAgent* agent;
        dtPathCorridor corridor;
        bool placed = false;  // the corridor knows where the agent stands
        bool hasPath = false;
        Vec3 requested{0, 0, 0};  // the destination as asked for
        Vec3 written{0, 0, 0};    // where this walker last put the object
        // The straightened path ahead and its length, while the corridor stays as it was
        // when they were worked out: a walk picks up where the last one published.
        std::vector<Vec3> corners;
        std::optional<float> cornersLength;
    };

    Walker* walkerOf(const NavMeshAgent& agent) const;
    bool place(Walker& walker, Vec3 position);
    bool plan(Walker& walker);
    void walk(Walker& walker, float dt);
    void turn(Walker& walker, Vec3 velocity, float dt);
    // The straightened path ahead (into walker.corners) and its length from the agent.
    float cornersAhead(Walker& walker);
    void publish(Walker& walker);
    void reportNoSurface();

    Engine& engine_;
    ContentCache cache_;
    std::unique_ptr<WalkableMesh> mesh_;
    std::vector<std::unique_ptr<Walker>> walkers_;
    bool reportedNoSurface_ = false;
};

}  // namespace velmora
