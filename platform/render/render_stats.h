#pragma once
// What a frame cost the graphics card, counted by the passes for the bench.

namespace velmora {

struct RenderStats {
    int drawCalls = 0;
    long long triangles = 0;

    void countDraw(long long drawnTriangles) {
        ++drawCalls;
        triangles += drawnTriangles;
    }
};

}  // namespace velmora
