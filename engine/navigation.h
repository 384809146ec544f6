#pragma once
// Walkable meshes and the agents that walk them. The mesh is built when a scene has
// loaded, from its solid colliders that do not move by themselves.

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace velmora {

// The size of the walkers the scene's walkable mesh is built for; one per scene, on
// any object. Without one the defaults below apply.
class NavMeshSettings : public Component {
  public:
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float agentClimb = 0.4f;  // highest step walked up
    float agentSlope = 45;    // steepest slope walked, degrees
    float cellSize = 0.15f;   // resolution of the build, in units
    void fields(Fields& f) override;
};

// Leaves this object and its children out of the walkable mesh: doors that swing and
// furniture that moves keep agents from planning around them.
class NavMeshIgnore : public Component {};

// Walks its object over the walkable mesh towards a destination.
class NavMeshAgent : public Component {
  public:
    bool movesItsObject() const override { return true; }
    float speed = 3.5f;          // top speed, units per second
    float acceleration = 8;      // units per second per second
    float angularSpeed = 120;    // degrees per second
    float stoppingDistance = 0;  // halts this far from the destination
    float baseOffset = 0;        // height of the object above the walkable surface
    bool updateRotation = true;  // turns the object along its path
    bool autoBraking = true;     // slows down to halt at the stopping distance

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    // Plans the path at once. False (and the agent stands) when there is no walkable
    // mesh or no way there; a destination off the mesh is replaced by the nearest point
    // the agent can reach.
    bool setDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    // Along the path to the destination; 0 without one.
    float remainingDistance() const { return remainingDistance_; }
    Vec3 velocity() const { return velocity_; }
    bool isStopped() const { return stopped_; }
    void setStopped(bool stopped) { stopped_ = stopped; }
    void stop() { setStopped(true); }
    void resume() { setStopped(false); }
    // Clears the path; the agent decelerates and stands.
    void resetPath();
    // Puts the agent at the nearest walkable point to `position` at once.
    bool warp(Vec3 position);
    bool isOnNavMesh() const;

    // --- navigation side ---
    void setPathState(Vec3 destination, bool hasPath, float remaining, BackendKey) {
        destination_ = destination, hasPath_ = hasPath, remainingDistance_ = remaining;
    }
    void setVelocity(Vec3 v) { velocity_ = v; }

  private:
    Vec3 destination_{0, 0, 0};
    Vec3 velocity_{0, 0, 0};
    float remainingDistance_ = 0;
    bool hasPath_ = false;
    bool stopped_ = false;
};

class Navigation : public Service {
  public:
    // Moves every agent along its path.
    virtual void moveAgents(float dt) = 0;

    virtual bool hasWalkableMesh() const = 0;
    // The walkable point nearest to `position` within `maxDistance`, if any.
    virtual std::optional<Vec3> nearestPoint(Vec3 position, float maxDistance) const = 0;
    // The corners of the shortest walk from `from` to (the reachable point nearest)
    // `to`; empty when there is none.
    virtual std::vector<Vec3> findPath(Vec3 from, Vec3 to) const = 0;
    // Builds the walkable mesh from the scene as it stands now.
    virtual void rebuild(Scene& scene) = 0;
    // Whether a scene made of these objects (not yet awake) would be refused its
    // walkable mesh, so that its load can be refused before it replaces the scene.
    struct GroundRefusal {
        const GameObject* culprit;  // whose colliders, left out, shrink the ground most
        std::string why;
    };
    virtual std::optional<GroundRefusal> refuseGround(
        const std::vector<GameObject*>& roots) const = 0;

    // --- component side ---
    virtual void addAgent(NavMeshAgent& agent, BackendKey) = 0;
    virtual void removeAgent(NavMeshAgent& agent, BackendKey) = 0;
    virtual bool setAgentDestination(NavMeshAgent& agent, Vec3 target, BackendKey) = 0;
    virtual void resetAgentPath(NavMeshAgent& agent, BackendKey) = 0;
    virtual bool warpAgent(NavMeshAgent& agent, Vec3 position, BackendKey) = 0;
    virtual bool agentOnMesh(const NavMeshAgent& agent) const = 0;
};

}  // namespace velmora
