/*
 * Gives each face of a model a square in one picture and fills that square with the sun and sky
 * light that reaches the face. `Unwrap` and `Bake` each build a `Layout` from the model and find a
 * face's square by its index there, so both must get the same parts and faces in the same order.
 * `Unwrap` maps corners into the squares, and `Bake` runs that mapping backwards for each pixel
 * and casts rays against the solids.
 */
#include "art/Lightmap.h"

#include <algorithm>

#include "art/Paint.h"
#include "engine/math/Random.h"

namespace orrin::sample::art::Lightmap {
namespace {

// A square's side in pixels, of which the margin takes one on each side.
constexpr int k_ChartTexels = 24;
/// Keeps the filter out of the neighbours.
constexpr float k_Margin = 1.0f / k_ChartTexels;
constexpr int k_SkyRays = 16;
constexpr float k_RayLift = 0.01f;
constexpr float3 k_Sky{0.3f, 0.34f, 0.5f};
constexpr float3 k_Bounce{0.09f, 0.1f, 0.11f};
constexpr float3 k_Sun{1.05f, 0.9f, 0.62f};

/// The rectangle around a face.
struct Chart {
    // The first edge sets the direction of `u`, so the first two corners must differ. Starting
    // `min` and `max` at zero is right because face[0] itself lies at (0, 0).
    explicit Chart(const std::vector<float3>& face) : corners(face), normal(Shape::NormalOf(face)) {
        const float3 along = Normalize(face[1] - face[0]);
        const float3 across = Cross(normal, along);
        float2 min{};
        float2 max{};
        for (const float3 corner : face) {
            const float2 flat(Dot(corner - face[0], along), Dot(corner - face[0], across));
            min = Min(min, flat);
            max = Max(max, flat);
        }
        origin = face[0] + along * min.x + across * min.y;
        u = along * (max.x - min.x);
        v = across * (max.y - min.y);
    }

    std::vector<float3> corners;
    float3 normal{};
    float3 origin{};
    float3 u{};
    float3 v{};
};

/// A convex shape is what lies behind all its faces.
using Solid = std::vector<Chart>;

// Clips the ray by each face's plane and hits if some stretch remains. For a box 2 to 4 units
// ahead `enters` ends at 2 and `leaves` at 4; for one behind, `leaves` is negative and falls below
// the 0 at which `enters` starts.
bool Hits(const Solid& solid, float3 from, float3 direction) {
    float enters = 0;
    float leaves = k_MaxFloat;
    for (const Chart& face : solid) {
        const float closing = Dot(face.normal, direction);
        const float distance = Dot(face.normal, face.origin - from) / closing;
        enters = closing < 0 ? Max(enters, distance) : enters;
        leaves = closing < 0 ? leaves : Min(leaves, distance);
        if (enters > leaves) {
            return false;
        }
    }
    return true;
}

struct Layout {
    explicit Layout(const Model& model) {
        for (const Model::Part& part : model.parts) {
            solids.emplace_back(part.shape.faces.begin(), part.shape.faces.end());
            charts.insert(charts.end(), solids.back().begin(), solids.back().end());
        }
        // The smallest square grid that holds all charts: 30 charts need 6 columns, and the last
        // squares stay empty.
        columns = CeilToInt(std::sqrt(static_cast<float>(charts.size())));
    }

    bool IsOpen(float3 from, float3 direction) const {
        // A ray that doesn't climb counts as blocked by the ground.
        return direction.y > 0 &&
               std::ranges::none_of(solids, [&](auto& solid) { return Hits(solid, from, direction); });
    }

    float3 LightAt(const Chart& chart, float2 place, float3 toSun) const {
        // Lifted off the face, or rounding could let the face's own solid shade it. With the lift,
        // a ray leaving the face has already left that solid: `leaves` is below 0.
        const float3 point = chart.origin + chart.u * place.x + chart.v * place.y + chart.normal * k_RayLift;
        float3 light = k_Bounce + (IsOpen(point, toSun) ? k_Sun * Max(Dot(chart.normal, toSun), 0.0f) : float3(0));
        // The same rays everywhere, which gives soft bands in place of noise.
        Random random;
        for (int i = 0; i < k_SkyRays; ++i) {
            const float3 anyway{random.NextFloat(-1, 1), random.NextFloat(), random.NextFloat(-1, 1)};
            // Each open ray adds a sixteenth, so a point with nothing in its way gets the whole of
            // `k_Sky`.
            light += IsOpen(point, Normalize(chart.normal + Normalize(anyway))) ? k_Sky / float{k_SkyRays} : float3(0);
        }
        return light;
    }

    std::vector<Solid> solids;
    std::vector<Chart> charts;
    int columns = 0;
};

} // namespace

std::vector<float2> Unwrap(const Model& model) {
    const Layout layout(model);
    std::vector<float2> uvs;
    for (int index = 0; const Chart& chart : layout.charts) {
        const float2 square(index % layout.columns, index / layout.columns);
        for (const float3 corner : chart.corners) {
            const float3 offset = corner - chart.origin;
            const float2 place(Dot(offset, chart.u) / Dot(chart.u, chart.u),
                               Dot(offset, chart.v) / Dot(chart.v, chart.v));
            // With 6 columns, chart 8 has square (2, 1), and a corner at place 0.5 gets x = (2 +
            // 0.5) / 6.
            uvs.push_back((square + k_Margin + place * (1 - 2 * k_Margin)) / static_cast<float>(layout.columns));
        }
        ++index;
    }
    return uvs;
}

void Bake(const std::string& path, const Model& model, float3 toSun) {
    const Layout layout(model);
    Paint(path, layout.columns * k_ChartTexels, [&](float2 uv) {
        const float2 scaled = uv * static_cast<float>(layout.columns);
        const int2 square(scaled);
        const size_t index = square.y * layout.columns + square.x;
        if (index >= layout.charts.size()) {
            return k_Black;
        }
        // The inverse of the formula in `Unwrap`. In the margin it runs slightly below 0 or above
        // 1, so those pixels get the light of the face's plane just past its rectangle.
        const float2 place = (scaled - float2(square) - k_Margin) / (1 - 2 * k_Margin);
        return LinearToGamma(ToColor(float4(layout.LightAt(layout.charts[index], place, toSun), 1)));
    });
}

} // namespace orrin::sample::art::Lightmap
