#pragma once

#include "engine/text/font/GlyphImage.h"

namespace orrin::engine {

/// Turns coverage into a signed distance field, in time linear in the pixels.
///
/// The coverage of a pixel on the outline, and its gradient, place the outline within that pixel. Two sweeps then hand
/// every other pixel the nearest such piece of outline.
class DistanceTransform {
public:
    /// The field is larger by `padding`, at least 1, on each side. It is a half on the outline, and reaches 1 inside
    /// and 0 outside at `padding + 1` pixels from it. Good until the next call.
    const GlyphImage& Run(const GlyphImage& coverage, int padding);

private:
    /// A piece of outline, one pixel long.
    struct Edge {
        float2 center;
        float2 normal;
    };

    /// The centre of the edge rides along, since the sweeps read little else.
    struct Nearest {
        float2 center;
        float distanceSquared;
        uint32_t edge;
    };

    /// Takes the edge nearest to `neighbour` when it is nearer to the pixel `at` than its own.
    static void AskNeighbour(Nearest& nearest, const Nearest& neighbour, float2 at);

    void FindEdges();
    /// 1 sweeps up from the bottom left, -1 down from the top right.
    template <int k_Direction>
    void Sweep();
    void WriteDistances(int padding);

    /// The padded coverage, until the distances overwrite it.
    GlyphImage m_Field;
    std::vector<Edge> m_Edges;
    std::vector<Nearest> m_Nearest;
};

} // namespace orrin::engine
