#include "engine/gfx/pipeline/DebugDraw.h"

#include <vector>

#include "engine/base/FrameStep.h"

namespace orrin::engine::DebugDraw {
namespace {

struct Recording {
    Recording() {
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
