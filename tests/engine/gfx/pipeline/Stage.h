/*
 * Builds small scenes and scripted render passes for tests of the pipeline. Place makes a scene
 * object and hands back the component asked for, and the camera and square helpers go through it.
 * ScriptedFeature::Install puts a new feature into a new PipelineAsset and makes that the current
 * one. A test then gives Add a body, which runs when the pipeline executes that pass.
 */
#pragma once

#include "engine/gfx/pipeline/RenderPass.h"
#include "engine/gfx/pipeline/RenderPipeline.h"
#include "engine/gfx/renderers/MeshRenderer.h"
#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace orrin::test {

template <class T>
Ref<T> Place(float3 position = {}, float3 scale = float3(1)) {
    const Ref<SceneObject> object = SceneObject::Create();
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(scale);
    return object->AddComponent<T>();
}

/// On a screen of 64 pixels each way, x and y of the world are pixels from the middle.
inline Ref<Camera> MakeCamera() {
    const Ref<Camera> camera = Place<Camera>({0, 0, -100});
    camera->orthographic = true;
    // Half of the height in view: 2 * 32 = 64 units over 64 pixels, one unit to a pixel.
    camera->orthographicSize = 32;
    return camera;
}

// The layer moves from the base camera to the overlay: were it left in the base's mask, both would
// draw it. Overlays stack in the order of the calls.
inline Ref<Camera> MakeOverlay(Camera& base, int layer) {
    const Ref<Camera> overlay = MakeCamera();
    overlay->cullingMask = Layers::MaskOf(layer);
    overlay->pipelineData()->renderType = CameraRenderType::Overlay;
    base.cullingMask &= ~overlay->cullingMask;
    base.pipelineData()->cameraStack.push_back(overlay);
    return overlay;
}

inline AssetRef<Material> MakeMaterial(std::string_view shader, Color color) {
    const AssetRef<Material> material = MakeAsset<Material>(Shader::Find(shader));
    material->SetColor("_Color", color);
    return material;
}

inline AssetRef<Material> Opaque(Color color) {
    return MakeMaterial("Unlit/Opaque", color);
}

inline AssetRef<Material> Blended(Color color) {
    return MakeMaterial("CustomSprites/Default", color);
}

inline AssetRef<Material> MaterialOf(std::string_view shaderText) {
    return MakeAsset<Material>(MakeAsset<Shader>(DecodeShader(shaderText, "Test.shader")));
}

// The quad is one unit wide, so the scale is its side: under MakeCamera, 16 units around the
// middle cover pixels 24 to 40.
inline Ref<MeshRenderer> MakeSquare(const AssetRef<Material>& material, float3 center = {}, float side = 16) {
    const Ref<MeshRenderer> renderer = Place<MeshRenderer>(center, float3(side));
    renderer->sceneObject()->AddComponent<MeshFilter>()->sharedMesh = Mesh::Quad();
    renderer->sharedMaterial = material;
    return renderer;
}

// The using lines make the configuring calls public, so that a callback written outside the class
// can reach them.
struct ScriptedPass : RenderPass {
    using RenderPass::ConfigureClear;
    using RenderPass::ConfigureTarget;
    using Body = std::function<void(RenderContext&, CameraData&)>;

    ScriptedPass(int event, Body body) : RenderPass(event), execute(std::move(body)) {}

    void OnCameraSetup(CommandBuffer& commands, RenderingData& data) override { setUp(commands, data.cameraData); }
    void Execute(RenderContext& context, RenderingData& data) override { execute(context, data.cameraData); }
    void OnCameraCleanup() override { cleanUp(); }

    // Does nothing by default, because calling an empty std::function throws. The body has no such
    // default and must be given.
    std::function<void(CommandBuffer&, CameraData&)> setUp = [](auto&, auto&) {};
    Body execute;
    std::function<void()> cleanUp = [] {};
};

struct ScriptedFeature : RenderFeature {
    /// Becomes the pipeline's only feature.
    static AssetRef<ScriptedFeature> Install(float renderScale = 1) {
        const AssetRef<ScriptedFeature> feature = MakeAsset<ScriptedFeature>();
        const AssetRef<PipelineAsset> asset = MakeAsset<PipelineAsset>();
        asset->renderScale = renderScale;
        asset->features = {feature};
        RenderPipeline::SetAsset(asset);
        return feature;
    }

    // The reference outlives growth of the vector, which moves the shared pointers and not the
    // passes. Use it to set setUp and cleanUp.
    ScriptedPass& Add(int event, ScriptedPass::Body body) {
        return *passes.emplace_back(std::make_shared<ScriptedPass>(event, std::move(body)));
    }

    void Create() override { isLive = true; }
    void Dispose() override { isLive = false; }
    void AddRenderPasses(PassQueue& queue, RenderingData&) override {
        for (const auto& pass : passes) {
            queue.Enqueue(pass);
        }
    }

    std::vector<std::shared_ptr<ScriptedPass>> passes;
    bool isLive = false;
};

} // namespace orrin::test
