/*
 * Turns a `Model` into the text of a glTF file. `GltfWriter` builds the JSON piece by piece, while
 * `Store` appends the raw numbers to one shared buffer and notes a view and an accessor for each
 * block. Pieces refer to each other by number, so the order in which nodes, samplers and accessors
 * are added matters. Everything with an x direction passes through `Mirror` on its way out, and
 * the triangles are wound the other way to match.
 */
#include "art/Model.h"

#include <algorithm>
#include <map>
#include <numeric>

#include <fmt/format.h>

#include "art/Lightmap.h"
#include "engine/io/Base64.h"
#include "engine/scene/types/JsonMapper.h"

namespace orrin::sample::art {
namespace {

enum ComponentType { k_UnsignedByte = 5121, k_UnsignedInt = 5125, k_Float = 5126 };

/// x is the other way round in glTF.
float3 Mirror(float3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// A flip in x leaves turns about x alone and reverses those about y and z: 90 degrees about y
// becomes -90.
quaternion Mirror(quaternion rotation) {
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

// The items must already be JSON, as they are joined without quotes or escapes.
std::string List(const std::vector<std::string>& items) {
    return fmt::format("[{}]", fmt::join(items, ","));
}

// Adds up the normals of the shape's faces that have this corner. Corners are compared exactly, so
// faces that should share a normal need the very same numbers. At a box's corner three faces meet,
// and the sum (1, 1, 1) becomes about 0.58 on each axis. Other shapes that touch there have no
// say.
float3 SharedNormal(const Shape& shape, float3 corner) {
    float3 sum{};
    for (const std::vector<float3>& face : shape.faces) {
        sum += std::ranges::count(face, corner) > 0 ? Shape::NormalOf(face) : float3(0);
    }
    return NormalizeSafe(sum);
}

struct Vertices {
    // Every face gets vertices of its own, even where corners coincide, so that normals and
    // lightmap places can differ from face to face.
    void AddFace(const std::vector<float3>& corners, const Model::Part& part, bool sharesNormals) {
        const auto first = static_cast<uint32_t>(positions.size());
        for (const float3 corner : corners) {
            positions.push_back(Mirror(corner));
            normals.push_back(Mirror(sharesNormals ? SharedNormal(part.shape, corner) : Shape::NormalOf(corners)));
            colors.push_back(GammaToLinear(ToColor(part.color)));
            // The other three joints stay 0 and get no weight in `Mesh`. The number has to fit in
            // a byte.
            joints.push_back({static_cast<uint8_t>(part.joint)});
        }
        // A fan from the first corner, which suits convex faces. The last two indices are swapped
        // because mirroring turns the winding round: a quad gives 0, 2, 1 and 0, 3, 2.
        for (uint32_t i = 2; i < corners.size(); ++i) {
            indices.insert(indices.end(), {first, first + i, first + i - 1});
        }
    }

    std::vector<float3> positions;
    std::vector<float3> normals;
    std::vector<Color> colors;
    std::vector<std::array<uint8_t, 4>> joints;
    std::vector<uint32_t> indices;
};

/// The joints are the first nodes, and the mesh's node is the last.
class GltfWriter {
public:
    explicit GltfWriter(const Model& model) : m_Model(model) {}

    // Meant to run once per writer, since the buffer and the lists only grow.
    std::string Write() {
        std::string text = R"({"asset":{"version":"2.0"},"scene":0)";
        const auto add = [&](std::string_view key, const std::vector<std::string>& items) {
            text += items.empty() ? "" : fmt::format(R"(,"{}":{})", key, List(items));
        };
        // The mesh's node comes after the joints, so with 3 joints the roots are 0 and 3.
        const std::string roots = isSkinned() ? fmt::format("0,{}", m_Model.joints.size()) : "0";
        add("scenes", {fmt::format(R"({{"nodes":[{}],"extras":{}}})", roots, m_Model.extras)});
        add("nodes", Nodes());
        add("meshes", {Mesh()});
        if (isSkinned()) {
            add("skins", {Skin()});
        }
        std::vector<std::string> animations;
        for (const Model::Clip& clip : m_Model.clips) {
            animations.push_back(Animation(clip));
        }
        add("animations", animations);
        // These lists and the buffer must be written last: `Mesh`, `Skin` and `Animation` all add
        // to them through `Store`.
        add("accessors", m_Accessors);
        add("bufferViews", m_Views);
        add("buffers", {fmt::format(R"({{"byteLength":{},"uri":"data:application/octet-stream;base64,{}"}})",
                                    m_Buffer.size(), Base64::Encode(m_Buffer))});
        return text + "}";
    }

private:
    bool isSkinned() const { return !m_Model.joints.empty(); }

    /// Answers the accessor's number.
    template <class T>
    size_t Store(const std::vector<T>& values, std::string_view type, ComponentType component = k_Float,
                 const std::string& limits = {}) {
        // The values are copied as they lie in memory, so T must be packed in the order that glTF
        // expects. All types stored here take a multiple of 4 bytes, which keeps each block's
        // offset aligned for floats.
        const size_t size = values.size() * sizeof(T);
        m_Views.push_back(fmt::format(R"({{"buffer":0,"byteOffset":{},"byteLength":{}}})", m_Buffer.size(), size));
        // Each accessor has one view, added just before it, so the accessor's own number is also
        // that of its view.
        m_Accessors.push_back(fmt::format(R"({{"bufferView":{},"componentType":{},"count":{},"type":"{}"{}}})",
                                          m_Accessors.size(), int{component}, values.size(), type, limits));
        const auto* bytes = reinterpret_cast<const uint8_t*>(values.data());
        m_Buffer.insert(m_Buffer.end(), bytes, bytes + size);
        return m_Accessors.size() - 1;
    }

    // Joints are placed in the model, but a glTF node is placed relative to its parent. A joint at
    // height 3 under a parent at height 2 gives 1. Plain subtraction is enough because no joint is
    // turned at rest.
    float3 OffsetOf(int index) const {
        const Model::Joint& joint = At(m_Model.joints, index);
        return joint.position - (joint.parent < 0 ? float3(0) : At(m_Model.joints, joint.parent).position);
    }

    // A joint's node number equals its index in the model, on which the skin, the channels and the
    // children rely.
    std::vector<std::string> Nodes() const {
        std::vector<std::string> nodes;
        for (int index = 0; index < std::ssize(m_Model.joints); ++index) {
            std::vector<int> children;
            for (int other = 0; other < std::ssize(m_Model.joints); ++other) {
                if (m_Model.joints[other].parent == index) {
                    children.push_back(other);
                }
            }
            nodes.push_back(fmt::format(R"({{"name":{},"translation":{}{}}})", ToJson(m_Model.joints[index].name),
                                        ToJson(Mirror(OffsetOf(index))),
                                        children.empty() ? "" : R"(,"children":)" + ToJson(children)));
        }
        nodes.emplace_back(isSkinned() ? R"({"mesh":0,"skin":0})" : R"({"mesh":0})");
        return nodes;
    }

    std::string Mesh() {
        Vertices vertices;
        for (const Model::Part& part : m_Model.parts) {
            for (const std::vector<float3>& face : part.shape.faces) {
                vertices.AddFace(face, part, m_Model.isOutlined);
            }
        }
        // The model needs at least one corner. The bounds come from the mirrored positions, as
        // they must match the stored data, and glTF demands them for POSITION.
        float3 min = At(vertices.positions, 0);
        float3 max = min;
        for (const float3 position : vertices.positions) {
            min = Min(min, position);
            max = Max(max, position);
        }
        std::map<std::string, size_t> attributes{
            {"POSITION", Store(vertices.positions, "VEC3", k_Float,
                               fmt::format(R"(,"min":{},"max":{})", ToJson(min), ToJson(max)))},
            {"NORMAL", Store(vertices.normals, "VEC3")},
            {"COLOR_0", Store(vertices.colors, "VEC4")}};
        if (m_Model.isLightmapped) {
            // `Unwrap` goes through parts, faces and corners in the same order as the loops above,
            // so its results line up with the vertices one to one.
            std::vector<float2> uvs = Lightmap::Unwrap(m_Model);
            // v runs downwards in glTF.
            std::ranges::for_each(uvs, [](float2& uv) { uv.y = 1 - uv.y; });
            // Both names point to one accessor, so the data is stored once.
            attributes["TEXCOORD_0"] = attributes["TEXCOORD_1"] = Store(uvs, "VEC2");
        }
        if (isSkinned()) {
            attributes["JOINTS_0"] = Store(vertices.joints, "VEC4", k_UnsignedByte);
            // Each vertex follows its first joint alone, with full weight.
            attributes["WEIGHTS_0"] = Store(std::vector(vertices.joints.size(), float4(1, 0, 0, 0)), "VEC4");
        }
        return fmt::format(R"({{"primitives":[{{"attributes":{},"indices":{}}}]}})", ToJson(attributes),
                           Store(vertices.indices, "SCALAR", k_UnsignedInt));
    }

    // The skin lists the joints in model order, so the numbers in JOINTS_0 mean the same joints
    // here. With no turn at rest, undoing a joint's place takes just a move by its negated
    // position.
    std::string Skin() {
        std::vector<int> joints(m_Model.joints.size());
        std::iota(joints.begin(), joints.end(), 0);
        std::vector<float4x4> inverseBinds;
        for (const Model::Joint& joint : m_Model.joints) {
            inverseBinds.push_back(TRS(-Mirror(joint.position), {}, float3(1)));
        }
        return fmt::format(R"({{"joints":{},"inverseBindMatrices":{}}})", ToJson(joints), Store(inverseBinds, "MAT4"));
    }

    // Spreads the keys from 0 to the clip's end: 5 keys over 2 seconds lie at 0, 0.5, 1, 1.5 and
    // 2. A single key stays at 0 and skips the loop, and with it a division by zero. The count
    // must not be 0, which `addChannel` sees to.
    size_t StoreTimes(size_t count, float seconds) {
        std::vector<float> times(count);
        for (size_t i = 1; i < count; ++i) {
            times[i] = seconds * static_cast<float>(i) / static_cast<float>(count - 1);
        }
        return Store(times, "SCALAR", k_Float, fmt::format(R"(,"min":[0],"max":[{}])", ToJson(times.back())));
    }

    std::string Animation(const Model::Clip& clip) {
        std::vector<std::string> samplers;
        std::vector<std::string> channels;
        const auto addChannel = [&](int joint, std::string_view path, std::string_view type, const auto& values) {
            // A track without turns or without moves gets no such channel, and the node keeps its
            // rest value there.
            if (values.empty()) {
                return;
            }
            // The channel takes the number of the sampler that is added right after it, so the two
            // must stay in this order.
            channels.push_back(
                fmt::format(R"({{"sampler":{},"target":{{"node":{},"path":"{}"}}}})", samplers.size(), joint, path));
            const size_t input = StoreTimes(values.size(), clip.seconds);
            samplers.push_back(fmt::format(R"({{"input":{},"output":{}}})", input, Store(values, type)));
        };
        for (const Model::Track& track : clip.tracks) {
            std::vector<quaternion> rotations;
            std::ranges::transform(track.turns, std::back_inserter(rotations),
                                   [](float3 degrees) { return Mirror(FromEuler(degrees)); });
            std::vector<float3> translations;
            // An animated translation replaces the node's own instead of adding to it, so the rest
            // offset has to be part of every key.
            std::ranges::transform(track.moves, std::back_inserter(translations),
                                   [&](float3 move) { return Mirror(OffsetOf(track.joint) + move); });
            addChannel(track.joint, "rotation", "VEC4", rotations);
            addChannel(track.joint, "translation", "VEC3", translations);
        }
        return fmt::format(R"({{"name":{},"samplers":{},"channels":{},"extras":{}}})", ToJson(clip.name),
                           List(samplers), List(channels), clip.extras);
    }

    // Held by reference, so the model must outlive the writer, as it does in `ToGltf`.
    const Model& m_Model;
    Bytes m_Buffer;
    std::vector<std::string> m_Views;
    std::vector<std::string> m_Accessors;
};

} // namespace

std::string ToGltf(const Model& model) {
    return GltfWriter(model).Write();
}

} // namespace orrin::sample::art
