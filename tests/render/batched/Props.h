/*
 * Puts a prop with a world material into a test scene in one call.
 */
#pragma once

#include "engine/gfx/pipeline/Stage.h"
#include "render/StaticShaderID.h"
#include "render/batched/BRGRenderManager.h"
#include "render/batched/BRGRenderer.h"
#include "render/batched/CustomMeshRenderer.h"
#include "render/materials/MaterialPropSet.h"
#include "support/FrameworkTest.h"

namespace orrin::test {

using namespace BRGRender;
using namespace StaticShaderID;

// Each call makes a new material, so props share one only when they are given the same reference.
inline AssetRef<Material> WorldMaterial(Color color = k_White, std::string_view shader = "World/Lit") {
    const AssetRef<Material> material = MakeAsset<Material>(Shader::Find(shader));
    material->SetColor("_BaseColor", color);
    material->SetFloat("_FlatShading", 1);
    return material;
}

// Places the object before SetRenderInfo, so its position is known when the mesh, material and
// mesh bounds are handed over.
inline Ref<CustomMeshRenderer> MakeProp(const AssetRef<Material>& material, float3 position = {},
                                        const AssetRef<Mesh>& mesh = Mesh::Quad(), bool isBatched = true) {
    const Ref<CustomMeshRenderer> prop = Place<CustomMeshRenderer>(position);
    prop->SetRenderInfo(mesh, material, mesh->bounds(), isBatched);
    return prop;
}

} // namespace orrin::test
