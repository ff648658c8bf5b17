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
    Sweep<1>();
    Sweep<-1>();
    WriteDistances(padding);
    return m_Field;
}

void DistanceTransform::FindEdges() {
    const int width = m_Field.size.x;
    m_Edges.assign(1, {k_FarAway, {1, 0}});
    m_Nearest.assign(m_Field.pixels.size(), {k_FarAway, k_MaxFloat, 0});
    for (int y = 1; y < m_Field.size.y - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            const uint8_t* pixel = &m_Field.at(x, y);
            if (IsOnOutline(pixel, width)) {
                const float2 normal = NormalizeSafe(Gradient(pixel, width), {1, 0});
                const float offset = OutlineOffset(normal, static_cast<float>(*pixel) / k_Full);
                const float2 center = float2(x, y) + normal * offset;
                m_Nearest[y * width + x] = {center, offset * offset, static_cast<uint32_t>(m_Edges.size())};
                m_Edges.push_back({center, normal});
            }
        }
    }
}

void DistanceTransform::AskNeighbour(Nearest& nearest, const Nearest& neighbour, float2 at) {
    if (const float distanceSquared = DistanceSquared(at, neighbour.center);
        distanceSquared < nearest.distanceSquared) {
        nearest = {neighbour.center, distanceSquared, neighbour.edge};
    }
}

template <int k_Direction>
void DistanceTransform::Sweep() {
    const int width = m_Field.size.x;
    const int height = m_Field.size.y;
    // Each pixel asks the three neighbours of the row behind, then the one behind it in its own row; a second pass
    // along the row asks the one ahead. The row behind is settled, so its neighbours can all be asked first.
    for (int row = 0; row < height; ++row) {
        const int y = k_Direction > 0 ? row : height - 1 - row;
        Nearest* const line = &m_Nearest[static_cast<size_t>(y) * width];
        const auto at = [y](int x) { return float2(x, y); };
        if (row > 0) {
            const Nearest* const behind = line - k_Direction * width;
            for (int x = 0; x < width; ++x) {
                if (x - k_Direction >= 0 && x - k_Direction < width) {
                    AskNeighbour(line[x], behind[x - k_Direction], at(x));
                }
                AskNeighbour(line[x], behind[x], at(x));
                if (x + k_Direction >= 0 && x + k_Direction < width) {
                    AskNeighbour(line[x], behind[x + k_Direction], at(x));
                }
            }
        }
        const auto column = [width](int step) { return k_Direction > 0 ? step : width - 1 - step; };
        for (int step = 1; step < width; ++step) {
            AskNeighbour(line[column(step)], line[column(step) - k_Direction], at(column(step)));
        }
        for (int step = width - 2; step >= 0; --step) {
            AskNeighbour(line[column(step)], line[column(step) + k_Direction], at(column(step)));
        }
    }
}

void DistanceTransform::WriteDistances(int padding) {
    const float levelsPerPixel = k_Full / (2 * static_cast<float>(padding + 1));
    // In locals, since a byte written could otherwise be any of the members.
    const int2 size = m_Field.size;
    const Edge* const edges = m_Edges.data();
    const Nearest* nearest = m_Nearest.data();
    uint8_t* pixel = m_Field.pixels.data();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x, ++nearest, ++pixel) {
            const float2 normal = edges[nearest->edge].normal;
            const float2 away = float2(x, y) - nearest->center;
            const float pastItsEnd = Max(std::abs(Cross(normal, away)) - 0.5f, 0.0f);
            const float levels = Length(float2(Dot(normal, away), pastItsEnd)) * levelsPerPixel;
            *pixel = ToInt<uint8_t>((k_Full + 1) / 2.0f + (*pixel > k_Full / 2 ? levels : -levels));
        }
    }
}

} // namespace orrin::engine
