/*
 * Poses a glTF node hierarchy at a given time. Construction copies the nodes' rest transforms,
 * turns the child lists into parent links and, for an animation index that is not negative, reads
 * its tracks. Posing starts from a copy of the rest transforms, overwrites what the tracks
 * animate, and multiplies up the parent links. It changes no member, so times may be asked for in
 * any order.
 */
#include "content/Rig.h"

#include <algorithm>
#include <bit>

#include <tiny_gltf.h>

#include "engine/base/Error.h"
#include "engine/base/Names.h"

namespace orrin::content {
namespace {

constexpr size_t k_ValuesPerSplineKey = 3;

} // namespace

Rig::Rig(const GltfFile& file, int animation) : m_Nodes(file.model().nodes.size()) {
    for (int index = 0; index < std::ssize(m_Nodes); ++index) {
        const float4x4 local = file.LocalMatrixOf(index);
        // The parent is carried over because an earlier node may have set it already: if node 0
        // lists node 2 as a child, node 2 has its parent before its own turn here.
        m_Nodes[index] = {m_Nodes[index].parent, TranslationOf(local), RotationOf(local), SignedScale(local)};
        for (const int child : file.model().nodes[index].children) {
            At(m_Nodes, child).parent = index;
        }
    }
    if (animation >= 0) {
        ReadTracks(file, animation);
    }
}

void Rig::ReadTracks(const GltfFile& file, int animation) {
    const tinygltf::Animation& source = At(file.model().animations, animation);
    for (const tinygltf::AnimationChannel& channel : source.channels) {
        const std::optional<Path> path = ParseEnum<Path>(channel.target_path);
        // Morph targets are not baked.
        if (!path) {
            continue;
        }
        const tinygltf::AnimationSampler& sampler = At(source.samplers, channel.sampler);
        Track& track = m_Tracks.emplace_back();
        track.node = CheckIndex(channel.target_node, m_Nodes.size());
        track.path = *path;
        track.interpolation = ParseEnum<Interpolation>(sampler.interpolation).value_or(Interpolation::LINEAR);
        track.values = file.ReadVectors(sampler.output);
        for (const float4 time : file.ReadVectors(sampler.input)) {
            track.times.push_back(time.x);
        }
        // Sampling finds its keys by binary search, and the length below takes the last key as the
        // latest; both need sorted times. Equal neighbours pass.
        if (!std::ranges::is_sorted(track.times)) {
            throw FormatError("the keys of \"" + source.name + "\" are not in order");
        }
        m_Length = std::max(m_Length, track.times.back());
    }
}

std::vector<float4x4> Rig::PoseAt(float time) const {
    std::vector<Node> nodes = m_Nodes;
    for (const Track& track : m_Tracks) {
        const float4 value = track.Sample(time);
        Node& node = nodes[track.node];
        if (track.path == Path::rotation) {
            // A spline blends the four components separately, which does not keep a quaternion at
            // unit length.
            node.rotation = Normalize(std::bit_cast<quaternion>(value));
        } else {
            (track.path == Path::scale ? node.scale : node.translation) = float3(value);
        }
    }
    std::vector<float4x4> matrices(nodes.size(), k_IdentityMatrix);
    for (int index = 0; index < std::ssize(nodes); ++index) {
        size_t depth = 0;
        for (int above = index; above >= 0; above = nodes[above].parent) {
            // A chain longer than the number of nodes must have come back on itself. With two
            // nodes that are each other's parent, the third step throws instead of looping
            // forever.
            if (++depth > nodes.size()) {
                throw FormatError("the nodes are not a tree");
            }
            const Node& node = nodes[above];
            // Ancestors multiply from the left, so node 2 under 1 under 0 ends as M0 * M1 * M2.
            // Walking up from each node lets a parent stand after its children in the list.
            matrices[index] = TRS(node.translation, node.rotation, node.scale) * matrices[index];
        }
    }
    return matrices;
}

float4 Rig::Track::Sample(float time) const {
    const bool isSpline = interpolation == Interpolation::CUBICSPLINE;
    // A spline key holds its arriving tangent, its value and its leaving tangent, so key 2 has its
    // value at 7, between tangents at 6 and 8.
    const auto indexOf = [&](size_t key) { return isSpline ? key * k_ValuesPerSplineKey + 1 : key; };
    // The first key later than `time`. With keys at 0, 1, 1 and 2, time 1 gives next 3 and
    // previous 2, so the later of two equal keys wins and the span below is above zero. Times
    // outside the keys hold the first or last value.
    const size_t next = std::ranges::upper_bound(times, time) - times.begin();
    const size_t previous = next == 0 ? 0 : next - 1;
    const float4 from = At(values, indexOf(previous));
    if (next == 0 || next == times.size() || interpolation == Interpolation::STEP) {
        return from;
    }
    const float4 to = At(values, indexOf(next));
    const float span = times[next] - times[previous];
    const float t = (time - times[previous]) / span;
    if (isSpline) {
        const float4 leaving = span * At(values, indexOf(previous) + 1);
        const float4 arriving = span * At(values, indexOf(next) - 1);
        // The cubic Hermite curve, with tangents scaled from per second to the span. At t = 0.5 it
        // is the midpoint plus (leaving - arriving) / 8.
        return glm::mix(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * ((1 - t) * leaving - t * arriving);
    }
    if (path == Path::rotation) {
        return std::bit_cast<float4>(Slerp(std::bit_cast<quaternion>(from), std::bit_cast<quaternion>(to), t));
    }
    return glm::mix(from, to, t);
}

} // namespace orrin::content
