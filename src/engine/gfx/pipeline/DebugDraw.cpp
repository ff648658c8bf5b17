/*
 * Collects coloured lines and wire spheres in one shared recording, which is read back as spans.
 * Each shape copies the colour that is current when it is added, so later changes leave it alone.
 * The input step of a frame empties the lists but keeps the colour.
 */
#include "engine/gfx/pipeline/DebugDraw.h"

#include <vector>

#include "engine/base/app/FrameStep.h"

namespace orrin::engine::DebugDraw {
namespace {

struct Recording {
    Recording() {
        // The callback captures `this`, so the recording must stay at one address for as long as
        // the step can run.
        OnFrameStep(FrameStep::Input).Add([this] {
            lines.clear();
            wireSpheres.clear();
        });
    }

    Color color = k_White;
    std::vector<Line> lines;
    std::vector<WireSphere> wireSpheres;
};

Recording& TheRecording() {
    static Immortal<Recording> recording;
    return *recording;
}

} // namespace

Color color() {
    return TheRecording().color;
}

void SetColor(Color color) {
    TheRecording().color = color;
}

void DrawLine(float3 from, float3 to) {
    TheRecording().lines.push_back({from, to, color()});
}

void DrawWireBox(const Bounds& box) {
    for (int axis = 0; axis < float3::length(); ++axis) {
        // Four corners for each of three axes give the twelve edges, each once. For axis 0, corner
        // (-1, 1) runs from (-1, -1, 1) to (1, -1, 1).
        for (const float2 corner : {float2(-1, -1), float2(-1, 1), float2(1, -1), float2(1, 1)}) {
            float3 from(-1);
            from[(axis + 1) % 3] = corner.x;
            from[(axis + 2) % 3] = corner.y;
            float3 to = from;
            to[axis] = 1;
            DrawLine(box.center + box.extents * from, box.center + box.extents * to);
        }
    }
}

void DrawWireSphere(float3 center, float radius) {
    TheRecording().wireSpheres.push_back({center, radius, color()});
}

std::span<const Line> lines() {
    return TheRecording().lines;
}

std::span<const WireSphere> wireSpheres() {
    return TheRecording().wireSpheres;
}

} // namespace orrin::engine::DebugDraw
