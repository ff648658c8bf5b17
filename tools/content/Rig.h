#pragma once

#include <vector>

#include "engine/gfx/decoders/GltfFile.h"

namespace orrin::content {

/// The nodes of a glTF file, moved by one of its animations. Everything is in the file's own space.
class Rig {
public:
    /// At rest, when `animation` is negative.
    Rig(const GltfFile& file, int animation);

    /// The time of the last key, in seconds.
    float length() const { return m_Length; }

    /// The matrix of each node in the scene.
    std::vector<float4x4> PoseAt(float time) const;

private:
    enum class Path { translation, rotation, scale };
    enum class Interpolation { LINEAR, STEP, CUBICSPLINE };

    struct Track {
        float4 Sample(float time) const;

        size_t node = 0;
        Path path = Path::translation;
        Interpolation interpolation = Interpolation::LINEAR;
        std::vector<float> times;
        /// For a spline, each key has its in-tangent, its value and its out-tangent.
        std::vector<float4> values;
    };

    struct Node {
        int parent = -1;
        float3 translation{};
        quaternion rotation;
        float3 scale{1};
    };

    void ReadTracks(const GltfFile& file, int animation);

    std::vector<Node> m_Nodes;
    std::vector<Track> m_Tracks;
    float m_Length = 0;
};

} // namespace orrin::content
