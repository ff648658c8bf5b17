#pragma once

#include <string>

#include "art/Shape.h"
#include "engine/math/Color.h"

namespace orrin::sample::art {

/// A flat-shaded model with coloured vertices, built in the engine's space and written as glTF. With joints it is
/// skinned: each shape follows one of them.
///
///     Model hut;
///     hut.Add(Shape::Box({2, 1, 2}).At({0, 0.5f, 0}), Palette::k_Leather);
///     hut.Add(Shape::Cone(4, 1.2f, 1).At({0, 1, 0}), Palette::k_Gold);
///     std::string text = ToGltf(hut);
struct Model {
    static constexpr int k_NoJoint = -1;

    struct Part {
        Shape shape;
        Color32 color;
        int joint = 0;
    };

    struct Joint {
        std::string name;
        int parent = k_NoJoint;
        /// In the model, at rest.
        float3 position{};
    };

    /// Keys evenly spaced over the clip; a single one holds.
    struct Track {
        int joint = 0;
        /// Euler angles in degrees, less than half a turn apart.
        std::vector<float3> turns;
        /// From the joint's place at rest.
        std::vector<float3> moves;
    };

    struct Clip {
        std::string name;
        float seconds = 1;
        std::vector<Track> tracks;
        /// A JSON object for the baker: see "SkinBaker.h".
        std::string extras = "{}";
    };

    void Add(Shape shape, Color32 color, int joint = 0) { parts.push_back({std::move(shape), color, joint}); }

    /// Answers its number. The first is the root of all others.
    int AddJoint(std::string name, int parent, float3 position) {
        joints.push_back({std::move(name), parent, position});
        return static_cast<int>(joints.size()) - 1;
    }

    /// Gives the faces of a shape one normal at each corner, or an outline would tear there. Its material then needs
    /// `_FlatShading`, as "Art/Painted" has.
    bool isOutlined = false;
    /// Gives it the second texture coordinates for `Lightmap::Bake`.
    bool isLightmapped = false;
    std::vector<Part> parts{};
    std::vector<Joint> joints{};
    std::vector<Clip> clips{};
    /// Those of the scene.
    std::string extras = "{}";
};

/// The text of a ".gltf" file with its buffer inside.
std::string ToGltf(const Model& model);

} // namespace orrin::sample::art
