// A navigation mesh from a bundle, loaded as a scene loads it, searched from one end of its ground to the other, and
// searched again once obstacles are carved across the way and once they are gone. The file ends in a checksum, which a
// fuzzer would rarely get right, so when the first byte is odd the harness first fits the layer count to the input's
// length and mends the sum. Whatever a search finds lies on the ground, and without obstacles it is what it was.
#include <cstring>

#include "engine/io/Digest.h"
#include "engine/math/Bounds.h"
#include "engine/nav/NavigationMesh.h"
#include "fuzz/Harness.h"

namespace orrin::fuzz {
namespace {

using Header = NavigationFile::Header;
using Layer = NavigationFile::Layer;
using PathStyle = NavigationMesh::PathStyle;

/// An MD5 in hexadecimal.
constexpr size_t k_ChecksumLength = 32;
constexpr float3 k_SearchReach{2, 4, 2};
/// Of the size of the ground: how large an obstacle is.
constexpr float k_ObstacleShare = 0.1f;
/// Of the extent of the ground, and a little more: how far outside it a point may be found.
constexpr float k_Tolerance = 1e-3f;
constexpr PathStyle k_Styles[] = {PathStyle::Corners, PathStyle::Direct, PathStyle::AreaCrossings};

void MendFile(Bytes& file) {
    if (file.size() < sizeof(Header) + k_ChecksumLength) {
        return;
    }
    const auto layerCount = static_cast<uint32_t>((file.size() - sizeof(Header) - k_ChecksumLength) / sizeof(Layer));
    file.resize(sizeof(Header) + layerCount * sizeof(Layer) + k_ChecksumLength);
    std::memcpy(&file[offsetof(Header, layerCount)], &layerCount, sizeof layerCount);
    const std::string sum = Digest::Of(Digest::Kind::Md5, std::span(file).first(file.size() - k_ChecksumLength));
    std::memcpy(&file[file.size() - k_ChecksumLength], sum.data(), k_ChecksumLength);
}

/// What the mesh's triangles span: a box around their corners, and the first and the last corner.
struct Ground {
    Bounds box;
    float3 first{};
    float3 last{};
};

std::optional<Ground> GroundOf(const NavigationMesh& mesh) {
    std::optional<Ground> ground;
    mesh.GetMeshInfo(
        [&](float3 corner) {
            if (!ground) {
                ground = Ground{Bounds{corner}, corner};
            }
            ground->box.Merge(corner);
            ground->last = corner;
        },
        [](float3, float3) {});
    return ground;
}

/// A little outside the box of the corners, for the rounding of points on an edge.
bool IsOnGround(const std::optional<Ground>& ground, float3 point) {
    if (!ground) {
        return false;
    }
    const Bounds& box = ground->box;
    return Bounds{box.center, box.extents + k_Tolerance * (glm::length(box.extents) + 1)}.Contains(point);
}

/// Searches between two points, and checks that the path stays on the ground that the mesh has at the time: carving
/// may split a stretch of ground that was too intricate to walk on into pieces that are not.
class Search {
public:
    Search(NavigationMesh& mesh, const Ground& ends, PathStyle style)
        : m_Mesh(mesh),
          m_From(ends.first),
          m_To(ends.last),
          m_Style(style),
          m_Points(NavigationMesh::k_MaxPathLength) {}

    std::vector<float3> Across() {
        const int count = m_Mesh.FindPath(k_SearchReach, m_From, m_To, m_Points, m_Style);
        Check(count >= 0 && count <= std::ssize(m_Points), "a path fits the room it was given");
        const std::vector<float3> path(m_Points.begin(), m_Points.begin() + count);
        const std::optional<Ground> ground = GroundOf(m_Mesh);
        for (const float3 point : path) {
            Check(IsOnGround(ground, point), "a path lies on the ground");
        }
        return path;
    }

private:
    NavigationMesh& m_Mesh;
    float3 m_From;
    float3 m_To;
    PathStyle m_Style;
    std::vector<float3> m_Points;
};

std::vector<uint32_t> CarveAcross(NavigationMesh& mesh, const Bounds& ground) {
    const float3 size = ground.size() * k_ObstacleShare;
    const std::vector<uint32_t> ids = {
        mesh.AddBoxObstacle(ground.center - size, ground.center + size),
        mesh.AddRotBoxObstacle(Lerp(ground.min(), ground.center, 0.5f), size, 1.0f),
        mesh.AddCapsuleObstacle(Lerp(ground.center, ground.max(), 0.5f), size.x, size.y + 1),
    };
    for (const uint32_t id : ids) {
        Check(id != 0, "an obstacle on a mesh with data has an id");
    }
    mesh.Update();
    return ids;
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    const std::optional<Bytes> file = Mended(input, MendFile);
    NavigationMesh mesh;
    if (!file || mesh.InitData(*file) != NavigationStatus::Ok) {
        return;
    }
    const std::optional<Ground> ground = GroundOf(mesh);
    if (!ground) {
        return;
    }
    Search search(mesh, *ground, k_Styles[input[0] / 2 % std::size(k_Styles)]);
    const std::vector<float3> open = search.Across();
    if (const std::optional<float3> point = mesh.FindNearestPoint(k_SearchReach, ground->box.center)) {
        Check(IsOnGround(ground, *point), "the nearest point lies on the ground");
    }

    const std::vector<uint32_t> obstacles = CarveAcross(mesh, ground->box);
    search.Across();
    for (const uint32_t id : obstacles) {
        mesh.RemoveObstacle(id);
    }
    mesh.Update();
    Check(search.Across() == open, "a path is the same once the obstacles are gone");
}

} // namespace orrin::fuzz
