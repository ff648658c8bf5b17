/*
 * Turns one animated glTF figure into asset files: a JSON description, a mesh, a material, a
 * texture of poses and, where the material has a base colour image, a PNG. `BakeSkin` builds a
 * `SkinBaker`, whose constructor reads the file, its mesh, its material and the scene's extras.
 * `Bake` then samples each animation at the scene's frame rate through a `Rig`, and gathers clips,
 * bone matrices and bounds in members that the file writers read afterwards. So `Bake` has to run
 * before `ClipList`, while `Size` needs only what the constructor read. Failures leave as
 * exceptions, to which `BakeSkin` adds the path of the source.
 */
#include "content/SkinBaker.h"

#include <map>
#include <numeric>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <tiny_gltf.h>

#include "content/FigureHeight.h"
#include "content/FigureMaterial.h"
#include "content/FilesBeside.h"
#include "content/Rig.h"
#include "content/SkinnedMesh.h"
#include "content/UnappliedExtensions.h"
#include "core/containers/IndexOf.h"
#include "core/util/OrrinExtUtil.h"
#include "engine/gfx/decoders/Jpeg.h"
#include "engine/scene/types/JsonMapper.h"
#include "render/skinning/GPUSkinningClip.h"
#include "render/skinning/PoseTexture.h"

namespace orrin::content {
namespace {

constexpr float k_DefaultFrameRate = 30;

/// From and until.
using TimeWindow = std::optional<float2>;

struct SceneExtras {
    static void Describe(TypeBuilder<SceneExtras>& type) {
        type.Field("frameRate", &SceneExtras::frameRate)
            .Field("tints", &SceneExtras::tints)
            .Field("flatShading", &SceneExtras::flatShading);
    }

    float frameRate = k_DefaultFrameRate;
    std::vector<Color> tints;
    bool flatShading = false;
};

struct TimedEvent {
    static void Describe(TypeBuilder<TimedEvent>& type) {
        type.Field("time", &TimedEvent::time).Field("flag", &TimedEvent::flag);
    }

    float time = 0;
    int32_t flag = 0;
};

struct ClipExtras {
    static void Describe(TypeBuilder<ClipExtras>& type) {
        type.Field("loop", &ClipExtras::loop)
            .Field("events", &ClipExtras::events)
            .Field("noShadow", &ClipExtras::noShadow)
            .Field("hidden", &ClipExtras::hidden);
    }

    bool loop = false;
    std::vector<TimedEvent> events;
    TimeWindow noShadow;
    std::map<std::string, TimeWindow> hidden;
};

// Falls back to the defaults in `Extras` when `FromJson` has no value to give.
template <class Extras>
Extras ReadExtras(const std::string& json) {
    return FromJson<Extras>(json, "extras").value_or(Extras());
}

/// The nearest frame.
int32_t FrameAt(const GPUSkinningClip& clip, float time) {
    // A time outside the clip goes to its first or last frame. A clip of no length has one pose
    // only, so it answers frame 0 instead of dividing by zero.
    const float share = clip.length > 0 ? std::clamp(time / clip.length, 0.0F, 1.0F) : 0;
    // The first frame is at 0 and the last at the clip's end, so there is one step fewer than
    // there are frames. In a clip of 2 s with 61 frames, 0.4 s is a share of 0.2, and 0.2 * 60 is
    // frame 12.
    return ToInt(std::round(share * static_cast<float>(clip.totalFrames - 1)));
}

// Both ends are rounded to a frame and kept within the clip. Without a window the state stays as
// its default constructor leaves it.
GPUSkinningAnimState FramesOf(const GPUSkinningClip& clip, TimeWindow window) {
    return window ? GPUSkinningAnimState{true, FrameAt(clip, window->x), FrameAt(clip, window->y)}
                  : GPUSkinningAnimState();
}

AssetFile TextFile(std::string path, std::string_view text) {
    return {std::move(path), Bytes(text.begin(), text.end())};
}

void NoteJointsLeftOut(const SkinnedMesh& mesh, std::string_view path, const NoteSink& onNote) {
    const size_t count = mesh.verticesBeyondFourJoints();
    if (onNote && count > 0) {
        onNote(fmt::format("warning: {}: {} moved by more than four joints, and each keeps the four that weigh most",
                           path, count == 1 ? std::string("1 vertex is") : fmt::format("{} vertices are", count)));
    }
}

class SkinBaker {
public:
    // The key is the path up to the last ".skin.", so "figures/Fox.skin.glb" gives "figures/Fox",
    // and the names of the baked files are built on it. `m_Mesh` refuses a file that has no scene,
    // and it is built before `m_Settings`, which reads the extras of that scene.
    SkinBaker(const AssetFile& source, const std::string& assetsFolder)
        : m_Key(source.path.substr(0, source.path.rfind(".skin."))),
          m_File(source.bytes, FilesBeside(source.path, assetsFolder, m_TakenIn)),
          m_Mesh(m_File),
          m_Material(m_File, m_Mesh.materials()),
          m_Settings(ReadExtras<SceneExtras>(Deref(m_File.scene()).extras_json_string)) {}

    std::vector<AssetFile> Bake() {
        // Written as a negated comparison, so that a frame rate that is NaN is refused as well.
        if (model().animations.empty() || !(m_Settings.frameRate > 0)) {
            throw FormatError("a figure needs an animation, and a frame rate above 0");
        }
        // Has to come before the clips: `AddClip` gives each clip one entry per bind point, and
        // `AddFrame` fills them.
        FindBindPoints();
        std::vector<Rig> rigs;
        for (int animation = 0; animation < std::ssize(model().animations); ++animation) {
            rigs.emplace_back(m_File, animation);
        }
        // The rigs are all built first because the limit on frames applies to their sum.
        const std::vector<int32_t> frames = FrameCounts(rigs);
        for (int animation = 0; animation < std::ssize(rigs); ++animation) {
            AddClip(animation, rigs[animation], frames[animation]);
        }
        // These read `m_Clips`, `m_Bounds` and the bind points, so they come after the last
        // `AddClip`.
        std::vector<AssetFile> files{AssetDescription(), MeshFile(), MaterialFile()};
        // One row is one frame and holds a matrix for each bone, in the order of the bones in
        // `m_Mesh`. The influences in the mesh are indices into that row.
        files.push_back(
            {PosesKey() + std::string(PoseTexture::k_Ending), PoseTexture::Encode(m_Poses, m_Mesh.boneCount())});
        // The same condition decides in `MaterialFile` whether "_BaseMap" is named, so the
        // material never refers to a texture that is not baked.
        if (m_Material.baseColorImage() >= 0) {
            files.push_back(BaseMapFile());
        }
        return files;
    }

    /// `"Idle", "Walk" (loops)`: the names that the module plays them by, and whether they loop unless it says
    /// otherwise.
    std::string ClipList() const {
        std::vector<std::string> names;
        for (const GPUSkinningClip& clip : m_Clips) {
            names.push_back(fmt::format("\"{}\"{}", clip.name, clip.isLooping ? " (loops)" : ""));
        }
        return fmt::format("{}", fmt::join(names, ", "));
    }

    /// Standing as its nodes place it, with no clip playing, as the artist measures it.
    float3 Size() const { return m_Mesh.BoundsIn(m_Mesh.BoneMatrices(Rig(m_File, -1).PoseAt(0))).size(); }

    /// The files beside it that it has read.
    const std::vector<std::string>& takenIn() const { return m_TakenIn; }

    const GltfFile& file() const { return m_File; }
    const SkinnedMesh& mesh() const { return m_Mesh; }
    const FigureMaterial& material() const { return m_Material; }

private:
    const tinygltf::Model& model() const { return m_File.model(); }

    /// Exporters leave an animation unnamed now and then; its index in the file is a name that stays put.
    std::string NameOf(int animation) const {
        const std::string& name = model().animations[animation].name;
        // The third animation, if unnamed, is called "2". The result is never empty.
        return name.empty() ? std::to_string(animation) : name;
    }

    /// Its name, which no other clip may have.
    std::string ClipNameOf(int animation) const {
        const std::string clipName = NameOf(animation);
        // This compares the names as `NameOf` gives them, so an unnamed animation at index 2 also
        // clashes with one that is really called "2". `AddClip` calls this after it has appended
        // the new clip, but before that clip has its name.
        if (IndexOf(m_Clips, clipName, &GPUSkinningClip::name) >= 0) {
            throw FormatError(
                fmt::format(R"(two animations are called "{}", and a clip is played by its name)", clipName));
        }
        return clipName;
    }

    // The file of poses, the description and the material all refer to the texture by this key, so
    // they have to take it from here.
    std::string PosesKey() const { return m_Key + "_Poses"; }

    // Fills two lists in step: entry i of the nodes, of the names and of each clip's `bindPoints`
    // is the same bind point. The order is that of the nodes in the file.
    void FindBindPoints() {
        for (int node = 0; node < std::ssize(model().nodes); ++node) {
            const std::string& name = model().nodes[node].name;
            if (OrrinExtUtil::IsBindPointName(name)) {
                m_BindPointNodes.push_back(node);
                m_BindPointNames.push_back(name);
            }
        }
    }

    /// Of the clips so far.
    int32_t FrameCount() const { return static_cast<int32_t>(m_Poses.size()) / m_Mesh.boneCount(); }

    /// A clip has two frames at least, and each frame of each clip is a row of the texture of poses, which is only so
    /// tall. All are counted before any is baked, so that a refusal names every clip.
    std::vector<int32_t> FrameCounts(std::span<const Rig> rigs) const {
        // Kept as floats until the limit is checked, because a very long animation could give a
        // count that no `int32_t` holds.
        std::vector<float> frames;
        for (const Rig& rig : rigs) {
            // Rounds the length in frames to the nearest whole number, a half going down, and adds
            // 1 for the frame at time 0. At 30 frames a second, 1 s gives ceil(29.5) + 1 = 31, and
            // 1.02 s gives ceil(30.1) + 1 = 32. A length of 0 still gives 2, which `AddClip` needs
            // for its division and `ApplyExtras` for placing events.
            frames.push_back(Max(std::ceil(rig.length() * m_Settings.frameRate - 0.5F), 1.0F) + 1);
        }
        const float total = std::accumulate(frames.begin(), frames.end(), 0.0F);
        // The negation also turns away a total that is NaN, which would pass a plain "greater
        // than".
        if (!(total <= static_cast<float>(PoseTexture::k_MaxSide))) {
            RefuseFrames(rigs, frames, total);
        }
        std::vector<int32_t> counts;
        std::ranges::transform(frames, std::back_inserter(counts), [](float count) { return ToInt(count); });
        return counts;
    }

    /// Says whether a clip is too long alone, or all are together.
    [[noreturn]] void RefuseFrames(std::span<const Rig> rigs, std::span<const float> frames, float total) const {
        constexpr auto k_Remedy = R"(; a lower "frameRate" in the scene's extras gives fewer)";
        const auto isTooLong = [](float count) { return !(count <= static_cast<float>(PoseTexture::k_MaxSide)); };
        // The first clip that breaks the limit by itself is the one to name, since shortening the
        // others could not help. Only if there is none does the message list each clip with its
        // count.
        if (const auto alone = std::ranges::find_if(frames, isTooLong); alone != frames.end()) {
            // `frames` has one entry per rig, in the order of the animations, so a position in it
            // is also the animation's index.
            const auto animation = static_cast<int>(alone - frames.begin());
            throw FormatError(
                fmt::format(R"(the clip "{}" has {:.0f} frames, {:g} s at {:g} frames a second, more than the {} )"
                            "that a figure's clips may have together{}",
                            NameOf(animation), *alone, rigs[animation].length(), m_Settings.frameRate,
                            PoseTexture::k_MaxSide, k_Remedy));
        }
        std::vector<std::string> counts;
        for (int animation = 0; animation < std::ssize(frames); ++animation) {
            counts.push_back(fmt::format(R"("{}" {:.0f})", NameOf(animation), frames[animation]));
        }
        throw FormatError(
            fmt::format("the clips have {:.0f} frames together ({}, at {:g} frames a second), more than "
                        "the {} that a figure's clips may have{}",
                        total, fmt::join(counts, ", "), m_Settings.frameRate, PoseTexture::k_MaxSide, k_Remedy));
    }

    // Has to be called in the order of the animations, as each clip's rows follow those of the
    // clip before. The reference `clip` holds only as long as nothing else is added to `m_Clips`.
    void AddClip(int animation, const Rig& rig, int32_t frames) {
        GPUSkinningClip& clip = m_Clips.emplace_back();
        clip.name = ClipNameOf(animation);
        clip.length = rig.length();
        clip.totalFrames = frames;
        // Taken before the loop below adds this clip's own rows. After a first clip of 31 frames,
        // the second starts at row 31.
        clip.frameStart = FrameCount();
        clip.bindPoints.resize(m_BindPointNodes.size());
        for (int frame = 0; frame < clip.totalFrames; ++frame) {
            // Spreads the frames evenly from 0 to the clip's exact end, so the step can differ a
            // little from the frame rate. A clip of 1.02 s with 32 frames has steps of 1.02 / 31,
            // about 0.0329 s, rather than 1 / 30. The last frame is then the last key's pose.
            AddFrame(clip,
                     rig.PoseAt(clip.length * static_cast<float>(frame) / static_cast<float>(clip.totalFrames - 1)));
        }
        // Comes last, because turning times into frames needs the length and the count of frames,
        // and hiding needs the entries in `bindPoints`.
        ApplyExtras(clip, ReadExtras<ClipExtras>(model().animations[animation].extras_json_string));
    }

    // Adds one row of bone matrices, and one transform to each bind point, so that both have an
    // entry for each frame of the clip.
    void AddFrame(GPUSkinningClip& clip, std::span<const float4x4> nodes) {
        const std::vector<float4x4> bones = m_Mesh.BoneMatrices(nodes);
        const Bounds bounds = m_Mesh.BoundsIn(bones);
        // `m_Poses` is empty only at the first frame of the first clip, whose bounds replace the
        // default ones, so that those do not count as part of the figure. The insertion below must
        // therefore stay after this line.
        m_Bounds = m_Poses.empty() ? bounds : m_Bounds;
        m_Bounds.Merge(bounds);
        m_Poses.insert(m_Poses.end(), bones.begin(), bones.end());
        for (size_t i = 0; i < m_BindPointNodes.size(); ++i) {
            // The nodes are in the file's space. The mirroring is the one that `BoneMatrices`
            // applies, and keeps what is attached to a bind point in step with the mesh.
            const float4x4 pose = MirrorGltf(nodes[m_BindPointNodes[i]]);
            clip.bindPoints[i].transformArray.push_back({SignedScale(pose), TranslationOf(pose), RotationOf(pose)});
        }
    }

    void ApplyExtras(GPUSkinningClip& clip, const ClipExtras& extras) const {
        clip.isLooping = extras.loop;
        clip.shadowDisableState = FramesOf(clip, extras.noShadow);
        // In a clip of 31 frames, an event at the very end is on frame 30 and moves to 29. As a
        // clip has at least two frames, the limit is never below 0.
        for (const TimedEvent& event : extras.events) {
            // A player rarely lands on the very last frame, so an event there would be lost.
            clip.m_AnimEvents.push_back({Min(FrameAt(clip, event.time), clip.totalFrames - 2), event.flag});
        }
        for (const auto& [name, window] : extras.hidden) {
            const int32_t index = IndexOf(m_BindPointNames, name);
            if (index < 0) {
                // A misspelt name stops the bake, as otherwise the bind point would just stay
                // visible with nothing to tell why.
                throw FormatError(fmt::format(R"("{}" hides "{}", which is no bind point)", clip.name, name));
            }
            clip.bindPoints[index].hideState = FramesOf(clip, window);
        }
    }

    AssetFile AssetDescription() const {
        // Doubled braces are how fmt writes a plain one, and single ones hold the named arguments,
        // some of which are used more than once. Each value goes through `ToJson`, so the layout
        // puts no quotes around them.
        constexpr auto k_Layout = R"({{"$type": "GPUSkinningMeshRenderAsset", "AdjustColors": {tints},
"datas": [{{"fbxName": {name}, "BindPoints": {points},
"TotalMeshes": [{{"name": {name}, "Mesh": {mesh}, "Material": {material}, "MeshBounds": {bounds}}}]}}],
"AnimTexture": {poses}, "BindPoints": {points}, "Clips": {clips}}})";
        using fmt::arg;
        // The name is what follows the last slash of the key. Without a slash, `rfind` gives
        // `npos`, and adding 1 wraps it to 0, which keeps the whole key.
        return TextFile(m_Key + ".json",
                        fmt::format(k_Layout, arg("tints", ToJson(m_Settings.tints)),
                                    arg("name", ToJson(m_Key.substr(m_Key.rfind('/') + 1))),
                                    arg("points", ToJson(m_BindPointNames)), arg("mesh", ToJson(m_Key + "_Mesh")),
                                    arg("material", ToJson(m_Key + "_Material")), arg("bounds", ToJson(m_Bounds)),
                                    arg("poses", ToJson(PosesKey())), arg("clips", ToJson(m_Clips))));
    }

    AssetFile MeshFile() const {
        JsonWriter fields;
        TypeOf<Mesh>().Write(m_Mesh.ToMesh().get(), fields);
        // The written fields start with an opening brace, which is cut off so that "$type" can
        // stand before them in the same object.
        return TextFile(m_Key + "_Mesh.json", R"({"$type": "Mesh", )" + fields.text().substr(1));
    }

    AssetFile MaterialFile() const {
        std::map<std::string, std::string> textures{{"_AnimTexture", PosesKey()}};
        if (m_Material.baseColorImage() >= 0) {
            textures["_BaseMap"] = m_Key + "_BaseMap";
        }
        constexpr auto k_Layout = R"({{"$type": "Material", "shader": "World/Lit", "keywords": ["GPU_SKINNING"],
"enableInstancing": true, "properties": {{"_FlatShading": {:d}, "_Cutoff": {}, {}}})";
        // The textures lose their opening brace and continue the "properties" object, which their
        // closing brace then ends. The comma before them is always right, as "_AnimTexture" is
        // always there. The `{:d}` writes the flag as 0 or 1.
        return TextFile(m_Key + "_Material.json", fmt::format(k_Layout, m_Settings.flatShading,
                                                              ToJson(m_Material.cutoff()), ToJson(textures).substr(1)));
    }

    /// A PNG as it is; the runtime takes no other form.
    AssetFile BaseMapFile() const {
        const tinygltf::Image& image = At(model().images, m_Material.baseColorImage());
        const std::string name = "the base colour texture, " + NameOfImage(m_File, m_Material.baseColorImage());
        const std::string path = m_Key + "_BaseMap.png";
        if (IsPng(image.image)) {
            // The pixels are dropped, and the file's own bytes are passed on. An error in decoding
            // still ends the bake here.
            DecodePng(image.image, name);
            return {path, image.image};
        }
        if (IsJpeg(image.image)) {
            const Bitmap bitmap = DecodeJpeg(image.image, name);
            // The bitmap's pixels are viewed in place as `Color32`, so `bitmap` has to outlive the
            // call to `EncodePng`.
            const std::span pixels(reinterpret_cast<const Color32*>(bitmap.pixels.data()),
                                   bitmap.pixels.size() / sizeof(Color32));
            return {path, EncodePng(pixels, bitmap.size)};
        }
        const std::string kind = image.mimeType.empty() ? "" : fmt::format(" ({})", image.mimeType);
        throw FormatError(fmt::format("{}{}, is neither a PNG nor a JPEG", name, kind));
    }

    const std::string m_Key;
    // Has to stay above `m_File`: members are built in the order of their declaration, and
    // building `m_File` hands this list to `FilesBeside`.
    std::vector<std::string> m_TakenIn;
    const GltfFile m_File;
    const SkinnedMesh m_Mesh;
    const FigureMaterial m_Material;
    const SceneExtras m_Settings;
    std::vector<int> m_BindPointNodes;
    std::vector<std::string> m_BindPointNames;
    std::vector<GPUSkinningClip> m_Clips;
    /// Frame after frame of all bones.
    std::vector<float4x4> m_Poses;
    /// Around every frame.
    Bounds m_Bounds;
};

} // namespace

Baked BakeSkin(const AssetFile& source, const std::string& assetsFolder, const NoteSink& onNote) {
    try {
        SkinBaker baker(source, assetsFolder);
        // The braces fix the order: `Bake` is finished before the list of files is taken. The
        // notes below come after it, so a figure that is refused gives only its error.
        Baked baked{baker.Bake(), baker.takenIn()};
        NoteUnappliedExtensions(baker.file(), source.path, onNote);
        NoteJointsLeftOut(baker.mesh(), source.path, onNote);
        if (onNote) {
            for (const std::string& sentence : baker.material().drawnOtherwise()) {
                onNote(fmt::format("warning: {}: {}", source.path, sentence));
            }
            // Poses each vertex once more, at rest, which is spared when nobody listens.
            const float3 size = baker.Size();
            onNote(fmt::format("{}: {}; clips {}", source.path, DescribeHeight(size.y), baker.ClipList()));
            if (const std::optional<std::string> warning = GuideViewWarning(size)) {
                onNote(fmt::format("warning: {}: {}", source.path, *warning));
            }
        }
        return baked;
    } catch (const Error& error) {
        throw FormatError(fmt::format("{}: {}", source.path, error.what()));
    }
}

} // namespace orrin::content
