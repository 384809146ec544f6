#pragma once
// A walkable mesh built by Recast and the Detour query over it, owned together.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/math.h"
#include "platform/core/content_cache.h"
#include "platform/physics/shapes.h"

namespace velmora {

// The walker the mesh is made for, in world units and degrees.
struct WalkerSize {
    float radius = 0.5f;
    float height = 2;
    float climb = 0.4f;
    float slope = 45;
    float cellSize = 0.15f;
};

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

class WalkableMesh {
  public:
    // Cells the build may lay over the ground: Recast's memory grows with them, and a
    // world too large for its cell size would take gigabytes.
    static constexpr double kMaxCells = 2048.0 * 2048.0;

    struct Bounds {
        Vec3 low, high;
    };
    // The box the triangles fill; empty triangles fill an inverted one.
    static Bounds boundsOf(const TriangleSoup& triangles);
    // Why no mesh may be built over ground of that box (a world too large for its
    // cells), or nothing when one may.
    static std::optional<std::string> refusal(const Bounds& ground, float cellSize);
    static std::optional<std::string> refusal(const TriangleSoup& triangles,
                                              const WalkerSize& size);
    // Nothing when the triangles hold no surface that size of walker can stand on, or
    // when the build is refused. A mesh once built from the same triangles, walker and
    // settings is read from the cache.
    static std::unique_ptr<WalkableMesh> build(const TriangleSoup& triangles,
                                               const WalkerSize& size, const ContentCache& cache);
    bool readFromCache() const { return fromCache_; }

    dtNavMeshQuery& query() const { return *query_; }
    const dtQueryFilter& filter() const { return filter_; }
    int polygonCount() const { return polygons_; }

    struct Spot {
        dtPolyRef polygon;
        Vec3 point;
    };
    // The nearest point of the mesh within a box around `position`.
    std::optional<Spot> nearest(Vec3 position, Vec3 halfExtents) const;
    // Searches ever wider boxes, so that far-off destinations still find their nearest
    // walkable point.
    std::optional<Spot> nearestAnywhere(Vec3 position) const;

    // Detour's data for a mesh, in a buffer of Detour's own, and the box it fills.
    struct MeshData {
        unsigned char* bytes = nullptr;
        int size = 0;
    };

  private:
    // Takes the data over, freeing it also when it is refused.
    static std::unique_ptr<WalkableMesh> fromData(MeshData data, Bounds bounds);

    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, NavMeshDeleter> query_;
    dtQueryFilter filter_;
    Vec3 centre_{0, 0, 0};
    float span_ = 0;  // the mesh's largest extent
    int polygons_ = 0;
    bool fromCache_ = false;
};

}  // namespace velmora
