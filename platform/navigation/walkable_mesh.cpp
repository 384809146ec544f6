/*
 * Turns a triangle soup into a Detour navigation mesh and finds the nearest points on it. A build
 * first refuses empty or oversized ground, then derives one Recast config that serves the cache
 * key, the voxel pipeline and the bounds alike. A cached entry skips the pipeline; otherwise the
 * polygons are built, packed into Detour's format and stored. Both ways end in the same loading
 * step, which takes the byte buffer over and sets up the query.
 */
#include "platform/navigation/walkable_mesh.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <vector>

namespace velmora {

namespace {
// Set on walkable polygons and required by the query filter, so a polygon without it is never
// found.
constexpr unsigned short kWalkableFlag = 1;
// Detour's tile format holds no more than six vertices a polygon.
constexpr int kVerticesPerPolygon = 6;
constexpr int kQueryNodes = 4096;
// Goes up when the way a mesh is built or stored changes in a way the key cannot see.
constexpr std::uint32_t kCacheFormat = 1;

// The free function is part of the type, so each early return of the pipeline releases what was
// allocated so far.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield,
                    RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail =
    std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

rcConfig configFor(const TriangleSoup& soup, const WalkerSize& size) {
    rcConfig c{};
    c.cs = size.cellSize;
    c.ch = size.cellSize * 0.5f;
    c.walkableSlopeAngle = size.slope;
    c.walkableHeight = static_cast<int>(std::ceil(size.height / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(size.climb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(size.radius / c.cs));
    c.maxEdgeLen = static_cast<int>(12 / c.cs);
    c.maxSimplificationError = 1.3f;
    // Region areas count cells: at 0.15 a cell, 64 of them cover 1.44 square units. Smaller
    // isolated regions are dropped, and those under 400 cells are merged with a neighbour where
    // possible.
    c.minRegionArea = 8 * 8;
    c.mergeRegionArea = 20 * 20;
    c.maxVertsPerPoly = kVerticesPerPolygon;
    c.detailSampleDist = c.cs * 6;
    c.detailSampleMaxError = c.ch;
    rcCalcBounds(soup.vertices.data(), static_cast<int>(soup.vertices.size() / 3), c.bmin, c.bmax);
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
    return c;
}

// Recast's own pipeline: voxels, walkable spans, regions, polygons, detail.
struct Polygons {
    PolyMesh mesh{rcAllocPolyMesh()};
    PolyMeshDetail detail{rcAllocPolyMeshDetail()};
};

// Each stage reads the one before it, so the first failure ends the build with nothing.
std::optional<Polygons> polygonise(rcContext& ctx, const TriangleSoup& soup, const rcConfig& c) {
    const int vertexCount = static_cast<int>(soup.vertices.size() / 3);
    const int triangleCount = static_cast<int>(soup.indices.size() / 3);
    Heightfield solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch))
        return {};
    // Zero means unwalkable; the marking below only touches triangles within the slope limit and
    // leaves the rest as they are.
    std::vector<unsigned char> areas(triangleCount, 0);
    rcMarkWalkableTriangles(&ctx, c.walkableSlopeAngle, soup.vertices.data(), vertexCount,
                            soup.indices.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&ctx, soup.vertices.data(), vertexCount, soup.indices.data(),
                              areas.data(), triangleCount, *solid, c.walkableClimb)) {
        return {};
    }
    // This filter makes low obstacles walkable again, so it has to run before the ledge filter,
    // whose verdicts it would otherwise override.
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *solid);

    CompactHeightfield compact(rcAllocCompactHeightfield());
    // Erosion comes before the regions so that polygons keep the walker's radius away from walls,
    // and an agent's centre may go right up to their edges. The regions in turn need the distance
    // field.
    if (!rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *solid, *compact) ||
        !rcErodeWalkableArea(&ctx, c.walkableRadius, *compact) ||
        !rcBuildDistanceField(&ctx, *compact) ||
        !rcBuildRegions(&ctx, *compact, 0, c.minRegionArea, c.mergeRegionArea)) {
        return {};
    }
    ContourSet contours(rcAllocContourSet());
    Polygons polygons;
    if (!rcBuildContours(&ctx, *compact, c.maxSimplificationError, c.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&ctx, *contours, c.maxVertsPerPoly, *polygons.mesh) ||
        !rcBuildPolyMeshDetail(&ctx, *polygons.mesh, *compact, c.detailSampleDist,
                               c.detailSampleMaxError, *polygons.detail)) {
        return {};
    }
    // Recast also reports success when no walkable surface is left.
    if (polygons.mesh->npolys == 0) return {};
    return polygons;
}

// Everything the mesh is made from: the triangles, the walker and every setting of the
// build, so that no change to any of them can bring back an older mesh.
std::uint64_t keyOf(const TriangleSoup& soup, const WalkerSize& size, const rcConfig& c) {
    ContentKey key;
    key.add(kCacheFormat);
    key.addAll(soup.vertices);
    key.addAll(soup.indices);
    key.add(size);
    key.add(c);
    key.add(kWalkableFlag);
    // Detour data of another format version gets another key, so it is not looked up.
    key.add(DT_NAVMESH_VERSION);
    return key.value();
}

// Cached and fresh meshes both take their box from the config, so their search limits agree.
WalkableMesh::Bounds boundsOfGrid(const rcConfig& c) {
    return {{c.bmin[0], c.bmin[1], c.bmin[2]}, {c.bmax[0], c.bmax[1], c.bmax[2]}};
}

using MeshData = WalkableMesh::MeshData;

// Writes the polygon flags through the mesh pointer, although the holder is const. The caller owns
// the returned buffer; empty data means Detour could not build it.
MeshData meshData(const Polygons& polygons, const rcConfig& c, const WalkerSize& size) {
    rcPolyMesh& mesh = *polygons.mesh;
    for (int i = 0; i < mesh.npolys; ++i) {
        mesh.flags[i] = mesh.areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }
    const rcPolyMeshDetail& detail = *polygons.detail;
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // These are world units, unlike the cell counts of the same names in the config: 2 here, not
    // 27.
    params.walkableHeight = size.height;
    params.walkableRadius = size.radius;
    params.walkableClimb = size.climb;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = c.cs;
    params.ch = c.ch;
    params.buildBvTree = true;
    MeshData data;
    if (!dtCreateNavMeshData(&params, &data.bytes, &data.size)) return {};
    return data;
}

// The mesh later frees its data with Detour's allocator, so the vector's own memory cannot be
// handed over.
MeshData copyForDetour(const std::vector<unsigned char>& stored) {
    auto* bytes = static_cast<unsigned char*>(dtAlloc(int(stored.size()), DT_ALLOC_PERM));
    if (!bytes) return {};
    std::memcpy(bytes, stored.data(), stored.size());
    return {bytes, int(stored.size())};
}
}  // namespace

WalkableMesh::Bounds WalkableMesh::boundsOf(const TriangleSoup& soup) {
    constexpr float kFar = std::numeric_limits<float>::max();
    Bounds box{{kFar, kFar, kFar}, {-kFar, -kFar, -kFar}};
    // Recast reads the first vertex unconditionally, so empty input must leave here.
    if (soup.vertices.empty()) return box;
    rcCalcBounds(soup.vertices.data(), static_cast<int>(soup.vertices.size() / 3), &box.low.x,
                 &box.high.x);
    return box;
}

// Only the ground plane counts, not the height. At 0.15 a cell, 300 x 300 units make 4,000,000
// cells and pass the limit of 4,194,304; 310 x 310 make about 4,271,000 and are refused.
std::optional<std::string> WalkableMesh::refusal(const Bounds& ground, float cellSize) {
    if (ground.low.x > ground.high.x) return std::nullopt;
    const double across = (double(ground.high.x) - ground.low.x) / cellSize;
    const double along = (double(ground.high.z) - ground.low.z) / cellSize;
    if (std::isfinite(across * along) && across * along <= kMaxCells) return std::nullopt;
    std::ostringstream why;
    why << "the ground spans " << ground.high.x - ground.low.x << " x "
        << ground.high.z - ground.low.z << " units, more than " << static_cast<long long>(kMaxCells)
        << " cells of " << cellSize;
    return why.str();
}

std::optional<std::string> WalkableMesh::refusal(const TriangleSoup& soup, const WalkerSize& size) {
    return refusal(boundsOf(soup), size.cellSize);
}

std::unique_ptr<WalkableMesh> WalkableMesh::build(const TriangleSoup& soup, const WalkerSize& size,
                                                  const ContentCache& cache) {
    // Checked before the config, whose grid dimensions are ints and size the heightfield.
    if (soup.indices.empty() || refusal(soup, size)) return nullptr;
    const rcConfig c = configFor(soup, size);
    const std::uint64_t key = keyOf(soup, size, c);
    if (const auto stored = cache.find(key)) {
        // An entry Detour rejects falls through to a fresh build, stored under the same key.
        if (auto mesh = fromData(copyForDetour(*stored), boundsOfGrid(c))) {
            mesh->fromCache_ = true;
            return mesh;
        }
    }
    rcContext ctx(false);
    std::optional<Polygons> polygons = polygonise(ctx, soup, c);
    if (!polygons) return nullptr;
    const MeshData data = meshData(*polygons, c, size);
    if (!data.bytes) return nullptr;
    // Store before loading: the call below takes the buffer over and may free it.
    cache.store(key, {data.bytes, size_t(data.size)});
    return fromData(data, boundsOfGrid(c));
}

std::unique_ptr<WalkableMesh> WalkableMesh::fromData(MeshData data, Bounds bounds) {
    if (!data.bytes) return nullptr;
    auto built = std::make_unique<WalkableMesh>();
    built->mesh_.reset(dtAllocNavMesh());
    // The flag passes the buffer to the mesh only on success, so a failure must free it here.
    // After that the mesh frees it, also when the query fails.
    if (dtStatusFailed(built->mesh_->init(data.bytes, data.size, DT_TILE_FREE_DATA))) {
        dtFree(data.bytes);
        return nullptr;
    }
    built->query_.reset(dtAllocNavMeshQuery());
    if (dtStatusFailed(built->query_->init(built->mesh_.get(), kQueryNodes))) return nullptr;
    built->filter_.setIncludeFlags(kWalkableFlag);
    const Vec3 extent = bounds.high - bounds.low;
    built->span_ = std::max({extent.x, extent.y, extent.z});
    built->centre_ = (bounds.low + bounds.high) * 0.5f;
    // The const reference picks Detour's public getTile; the non-const overload is private. This
    // mesh has a single tile, so tile 0 counts every polygon.
    const dtNavMesh& mesh = *built->mesh_;
    built->polygons_ = mesh.getTile(0)->header->polyCount;
    return built;
}

std::optional<WalkableMesh::Spot> WalkableMesh::nearest(Vec3 position, Vec3 halfExtents) const {
    dtPolyRef polygon = 0;
    Vec3 point;
    const dtStatus status =
        query_->findNearestPoly(&position.x, &halfExtents.x, &filter_, &polygon, &point.x);
    // Detour succeeds with polygon 0 when the box holds nothing.
    if (dtStatusFailed(status) || polygon == 0) return std::nullopt;
    return Spot{polygon, point};
}

std::optional<WalkableMesh::Spot> WalkableMesh::nearestAnywhere(Vec3 position) const {
    // No box ever grows past a point that is nowhere.
    if (!std::isfinite(position.x + position.y + position.z)) return std::nullopt;
    // Gives up once the box must cover the whole mesh. With a span of 100 and a point 50 from the
    // centre the limit is 150, so reaches of 2, 16, 128 and 1024 are tried.
    for (float reach = 2;; reach *= 8) {
        if (auto spot = nearest(position, Vec3{reach, reach * 2, reach})) return spot;
        if (reach > span_ + glm::length(position - centre_)) return std::nullopt;
    }
}

}  // namespace velmora
