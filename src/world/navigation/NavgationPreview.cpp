/*
 * Builds one mesh out of all active surfaces and shows it on a hidden scene object. `SetActive`
 * creates or destroys that object, and `RefreshMesh` fills the mesh from the surfaces' present
 * state. One shared instance holds the object, mesh and material between calls.
 */
#include "world/navigation/NavgationPreview.h"

#include "engine/gfx/renderers/MeshRenderer.h"
#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/Mesh.h"
#include "engine/scene/Scene.h"
#include "world/navigation/NavgationSurface.h"

namespace orrin::NavgationPreview {
namespace {

constexpr const char* k_ObjectName = "NavgationPreview";
constexpr float3 k_PreviewOffset{0, 0.1f, 0};
constexpr Color k_Color{0.3f, 0.5f, 0.5f, 0.7f};

struct Preview {
    // Runs at the first use of any function here, even `Active`, and clears away an object of the
    // same name that is still in the scene.
    Preview() {
        if (const Ref<SceneObject> leftOver = Scene::Find(k_ObjectName)) {
            leftOver->DestroyImmediately();
        }
    }

    // Makes only what is missing, so showing twice adds nothing, and the material, which `Hide`
    // leaves alone, serves again.
    void Show() {
        if (!mesh) {
            mesh = MakeAsset<Mesh>();
        }
        if (!material) {
            material = MakeAsset<Material>(Shader::Find("Effect/Standrad"));
            material->SetColor(PropertyId("_MainColor"), k_Color);
        }
        if (!object) {
            object = SceneObject::Create(k_ObjectName);
            object->hideFlags = HideFlags::HiddenInHierarchy | HideFlags::NotSaved | HideFlags::NotSwept;
            object->survivesSceneLoads = true;
        }
        object->GetOrAddComponent<MeshFilter>()->sharedMesh = mesh;
        object->GetOrAddComponent<MeshRenderer>()->sharedMaterial = material;
    }

    void Hide() const {
        if (object) {
            object->DestroyImmediately();
        }
        if (mesh) {
            mesh->Destroy();
        }
    }

    Ref<SceneObject> object;
    AssetRef<Mesh> mesh;
    AssetRef<Material> material;
};

Preview& ThePreview() {
    static Immortal<Preview> preview;
    return *preview;
}

} // namespace

bool Active() {
    return ThePreview().object && ThePreview().mesh;
}

void SetActive(bool active) {
    if (active) {
        // Must come before `RefreshMesh`, which returns at once without an object and a mesh.
        ThePreview().Show();
        RefreshMesh();
    } else {
        ThePreview().Hide();
    }
}

void RefreshMesh() {
    if (!Active()) {
        return;
    }
    std::vector<float3> vertices;
    std::vector<uint32_t> triangles;
    for (const Ref<NavgationSurface> surface : Navgation::ActiveScenes()) {
        const auto addCorner = [&](float3 corner) {
            // The index is the count before the push, so corners are numbered 0, 1, 2 and on.
            // Corners at the same spot stay separate vertices, which keeps normals from being
            // blended across triangles.
            triangles.push_back(static_cast<uint32_t>(vertices.size()));
            vertices.push_back(corner + surface->offset() + k_PreviewOffset);
        };
        surface->mesh().GetMeshInfo(addCorner, [](float3, float3) {});
    }
    Mesh& mesh = *ThePreview().mesh;
    // Old geometry goes first; with no active surface the preview ends up empty.
    mesh.Clear();
    mesh.SetPositions(vertices);
    mesh.SetTriangles(triangles);
    mesh.RecalculateNormals();
    mesh.Upload();
}

} // namespace orrin::NavgationPreview
