#include "engine/text/font/DistanceTransform.h"

namespace orrin::engine {
namespace {

constexpr uint8_t k_Full = 255;
/// Edge 0 lies here, so that a pixel that has heard of no edge yet needs no test of its own.
constexpr float2 k_FarAway{1e6f, 1e6f};

/// How far along its inward unit `normal` a straight outline lies from the centre of a pixel of which it covers the
/// share `covered`.
float OutlineOffset(float2 normal, float covered) {
    const float steep = Max(std::abs(normal.x), std::abs(normal.y));
    const float shallow = Min(std::abs(normal.x), std::abs(normal.y));
    const float lesserPart = Min(covered, 1 - covered);
    const bool cutsOneCorner = lesserPart < shallow / (2 * steep);
    const float offset = cutsOneCorner ? (steep + shallow) / 2 - std::sqrt(2 * steep * shallow * lesserPart)
                                       : (0.5f - lesserPart) * steep;
    return covered < 0.5f ? offset : -offset;
}

float2 Gradient(const uint8_t* pixel, int width) {
    const auto slope = [pixel](int along, int across) {
        const auto difference = [&](int side) { return static_cast<float>(pixel[side + along] - pixel[side - along]); };
        return difference(-across) + std::numbers::sqrt2_v<float> * difference(0) + difference(across);
    };
    return {slope(1, width), slope(width, 1)};
}

/// Partly covered, or full and right beside an empty one.
bool IsOnOutline(const uint8_t* pixel, int width) {
    return *pixel == k_Full ? !pixel[-1] || !pixel[1] || !pixel[-width] || !pixel[width] : *pixel != 0;
}

} // namespace

const GlyphImage& DistanceTransform::Run(const GlyphImage& coverage, int padding) {
    m_Field.Reset(coverage.size + 2 * padding);
    for (int y = 0; y < coverage.size.y; ++y) {
        std::copy_n(coverage.pixels.begin() + static_cast<ptrdiff_t>(y) * coverage.size.x, coverage.size.x,
                    &m_Field.at(padding, y + padding));
    }
    FindEdges();
    Sweep(1);
    Sweep(-1);
    WriteDistances(padding);
    return m_Field;
}

void DistanceTransform::FindEdges() {
    const int width = m_Field.size.x;
    m_Edges.assign(1, {k_FarAway, {1, 0}});
    m_Nearest.assign(m_Field.pixels.size(), {k_MaxFloat, 0});
    for (int y = 1; y < m_Field.size.y - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            const uint8_t* pixel = &m_Field.at(x, y);
            if (IsOnOutline(pixel, width)) {
                const float2 normal = NormalizeSafe(Gradient(pixel, width), {1, 0});
                const float offset = OutlineOffset(normal, static_cast<float>(*pixel) / k_Full);
                m_Nearest[y * width + x] = {offset * offset, static_cast<uint32_t>(m_Edges.size())};
                m_Edges.push_back({float2(x, y) + normal * offset, normal});
            }
        }
    }
}

void DistanceTransform::Sweep(int direction) {
    const int2 size = m_Field.size;
    const auto askNeighbour = [&](int2 at, int2 step) {
        const int2 neighbour = at + step * direction;
        if (neighbour.x < 0 || neighbour.x >= size.x || neighbour.y < 0 || neighbour.y >= size.y) {
            return;
        }
        const uint32_t edge = m_Nearest[neighbour.y * size.x + neighbour.x].edge;
        const float distanceSquared = DistanceSquared(float2(at), m_Edges[edge].center);
        if (Nearest& nearest = m_Nearest[at.y * size.x + at.x]; distanceSquared < nearest.distanceSquared) {
            nearest = {distanceSquared, edge};
        }
    };
    const int2 first = direction > 0 ? int2(0) : size - 1;
    for (int row = 0; row < size.y; ++row) {
        for (int column = 0; column < size.x; ++column) {
            for (const int2 step : {int2(-1, -1), int2(0, -1), int2(1, -1), int2(-1, 0)}) {
                askNeighbour(first + int2(column, row) * direction, step);
            }
        }
        for (int column = size.x - 1; column >= 0; --column) {
            askNeighbour(first + int2(column, row) * direction, {1, 0});
        }
    }
}

void DistanceTransform::WriteDistances(int padding) {
    const float levelsPerPixel = k_Full / (2 * static_cast<float>(padding + 1));
    for (int y = 0; y < m_Field.size.y; ++y) {
        for (int x = 0; x < m_Field.size.x; ++x) {
            const Edge& edge = m_Edges[m_Nearest[y * m_Field.size.x + x].edge];
            const float2 away = float2(x, y) - edge.center;
            const float pastItsEnd = Max(std::abs(Cross(edge.normal, away)) - 0.5f, 0.0f);
            const float levels = Length(float2(Dot(edge.normal, away), pastItsEnd)) * levelsPerPixel;
            uint8_t& pixel = m_Field.at(x, y);
            pixel = ToInt<uint8_t>((k_Full + 1) / 2.0f + (pixel > k_Full / 2 ? levels : -levels));
        }
    }
}

} // namespace orrin::engine
