/*
 * Models a soldier and his sword from simple shapes and writes both as glTF. The skeleton comes
 * first, then the parts, each tied to a single joint, and then four clips that turn and lift those
 * joints. The `Joints` values serve as indices throughout: for parents, parts and tracks.
 */
#include "art/Soldier.h"

#include "art/Art.h"
#include "art/Palette.h"
#include "engine/base/files/Files.h"

namespace orrin::sample::art {
namespace {

using namespace Palette;

/// In the order in which they are added.
enum Joints { k_Root, k_Body, k_Head, k_LeftLeg, k_RightLeg, k_ShieldArm, k_SwordArm, k_Hand };

// Tips a shape's upward axis over to +z.
constexpr float3 k_Forwards{90, 0, 0};

// Positions are measured from the model's origin, not from the parent: the hand at 0.39 hangs
// below its arm's joint at 0.64. The calls must keep the order of `Joints`, or parts and tracks
// would move the wrong bones.
void AddSkeleton(Model& model) {
    model.AddJoint("Bone_Root", Model::k_NoJoint, {0, 0, 0});
    model.AddJoint("Bone_Body", k_Root, {0, 0.32f, 0});
    model.AddJoint("Bone_Head", k_Body, {0, 0.7f, 0});
    model.AddJoint("Bone_LeftLeg", k_Root, {-0.09f, 0.32f, 0});
    model.AddJoint("Bone_RightLeg", k_Root, {0.09f, 0.32f, 0});
    model.AddJoint("Bone_LeftArm", k_Body, {-0.23f, 0.64f, 0});
    model.AddJoint("Bone_RightArm", k_Body, {0.23f, 0.64f, 0});
    model.AddJoint("P_Hand", k_SwordArm, {0.25f, 0.39f, 0});
}

void AddFigure(Model& model) {
    model.Add(Shape::Prism(4, 0.21f, 0.16f, 0.44f).At({0, 0.26f, 0}, {}, {1, 1, 0.72f}), k_Livery, k_Body);
    model.Add(Shape::Box({0.34f, 0.26f, 0.32f}).At({0, 0.83f, 0}), k_Skin, k_Head);
    model.Add(Shape::Cone(6, 0.25f, 0.26f).At({0, 0.95f, 0}), k_Steel, k_Head);
    // The plume is a cone turned nearly upside down. Its tip comes to about 1.33 - 0.24 * cos(20°)
    // = 1.1, inside the helmet, whose own tip is at 1.21.
    model.Add(Shape::Cone(3, 0.05f, 0.24f).At({0, 1.33f, -0.08f}, {160, 0, 0}), k_Livery, k_Head);
    for (const float side : {-1.0f, 1.0f}) {
        const bool isLeft = side < 0;
        // The head's front is at 0.32 / 2 = 0.16, so the eyes lie 0.005 before it and don't
        // flicker against it.
        model.Add(Shape::Patch({0.045f, 0.075f}).At({side * 0.075f, 0.85f, 0.165f}), k_Ink, k_Head);
        model.Add(Shape::Box({0.13f, 0.32f, 0.16f}).At({side * 0.09f, 0.16f, 0}), k_Leather,
                  isLeft ? k_LeftLeg : k_RightLeg);
        model.Add(Shape::Box({0.1f, 0.32f, 0.11f}).At({side * 0.24f, 0.51f, 0}, {0, 0, side * 8}), k_Skin,
                  isLeft ? k_ShieldArm : k_SwordArm);
    }
    model.Add(Shape::Cone(6, 0.18f, 0.07f).At({-0.27f, 0.44f, 0.09f}, k_Forwards + float3(0, -35, 0)), k_Gold,
              k_ShieldArm);
}

/// Turns about x alone: a positive one leans the body forwards and swings a limb backwards.
Model::Track Swing(int joint, std::initializer_list<float> degrees) {
    Model::Track track{joint};
    for (const float angle : degrees) {
        track.turns.emplace_back(angle, 0, 0);
    }
    return track;
}

Model::Track Lift(int joint, std::initializer_list<float> heights) {
    Model::Track track{joint};
    for (const float height : heights) {
        track.moves.emplace_back(0, height, 0);
    }
    return track;
}

// The first and last keys of each track are equal, so the loop closes without a jump.
Model::Clip Idle() {
    return {"idle",
            1.6f,
            {Lift(k_Body, {0, -0.015f, 0}),
             Swing(k_SwordArm, {-25, -30, -25}),
             Swing(k_ShieldArm, {-8, -12, -8}),
             {k_Head, {{0, 0, 0}, {0, 12, 0}, {0, 0, 0}, {0, -12, 0}, {0, 0, 0}}}},
            R"({"loop": true})"};
}

// Each arm swings against the leg on its own side. The body's single key holds a lean of 10
// degrees, and the head's -8 takes most of it back.
Model::Clip Run() {
    return {"run",
            0.6f,
            {Lift(k_Root, {0, 0.05f, 0, 0.05f, 0}), Swing(k_Body, {10}), Swing(k_Head, {-8}),
             Swing(k_LeftLeg, {0, -45, 0, 45, 0}), Swing(k_RightLeg, {0, 45, 0, -45, 0}),
             Swing(k_SwordArm, {-35, -70, -35, 5, -35}), Swing(k_ShieldArm, {-20, 0, -20, -40, -20})},
            R"({"loop": true})"};
}

// Starts and ends in the arm angles with which "idle" begins, -25 and -8. The blow falls between
// the third key, with the arm raised to -160, and the fourth, at -55.
Model::Clip Attack() {
    return {"attack01",
            0.8f,
            {Swing(k_SwordArm, {-25, -110, -160, -55, -35, -25}),
             Swing(k_Hand, {0, 0, 10, 50, 30, 0}),
             Swing(k_ShieldArm, {-8, -30, -35, 10, 0, -8}),
             Swing(k_LeftLeg, {0, -10, -15, -25, -15, 0}),
             Swing(k_RightLeg, {0, 10, 15, 25, 15, 0}),
             {k_Body, {{0, 0, 0}, {-5, 12, 0}, {-10, 22, 0}, {18, -20, 0}, {10, -12, 0}, {0, 0, 0}}}},
            R"({"events": [{"time": 0.47, "flag": 1}]})"};
}

// The root has two tracks, one that turns him onto his back and one that lifts him. It turns at
// ground level, which alone would sink his back into the ground.
Model::Clip Death() {
    return {"dead",
            0.9f,
            {Swing(k_Root, {0, -12, -45, -90, -82, -86}), Lift(k_Root, {0, 0.06f, 0.16f, 0.1f, 0.14f, 0.1f}),
             Swing(k_SwordArm, {-25, -70, -120, -170, -160, -170}), Swing(k_ShieldArm, {-8, -40, -60, 0, -10, 0}),
             Swing(k_LeftLeg, {0, -15, -35, -20, -10, 0})},
            R"({"noShadow": [0.6, 0.9], "hidden": {"P_Hand": [0.6, 0.9]}})"};
}

} // namespace

Model Soldier() {
    Model model{.isOutlined = true};
    AddSkeleton(model);
    AddFigure(model);
    model.clips = {Idle(), Run(), Attack(), Death()};
    // Linear, since a tint reaches the shader as it is.
    model.extras =
        R"({"flatShading": true, "tints": [[0.06, 0.22, 0.8, 1], [0.75, 0.07, 0.05, 1], [0.1, 0.45, 0.1, 1]]})";
    return model;
}

Model Sword() {
    Model model{.isOutlined = true};
    model.Add(Shape::Box({0.04f, 0.18f, 0.04f}).At({0, 0, 0.08f}), k_Gold);
    // The scale applies before the turn: x thins the blade, y keeps its length of 0.55, and z
    // widens it. It reaches from 0.1 to 0.65 along z.
    model.Add(Shape::Cone(4, 0.04f, 0.55f).At({0, 0, 0.1f}, k_Forwards, {0.5f, 1, 1.2f}), k_Steel);
    return model;
}

void BuildSoldier(const std::string& assets) {
    Files::WriteText(assets + "/Art/Soldier.skin.gltf", ToGltf(Soldier()));
    Files::WriteText(assets + "/Art/Sword.gltf", ToGltf(Sword()));
}

} // namespace orrin::sample::art
