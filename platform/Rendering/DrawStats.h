#pragma once

namespace Platform {

/// What one frame cost.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;

    void Count(int drawnTriangles) {
        ++drawCalls;
        triangles += drawnTriangles;
    }
};

} // namespace Platform
