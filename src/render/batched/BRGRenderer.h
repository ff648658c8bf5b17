#pragma once

#include "engine/base/WeakPointer.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "render/batched/BRGRenderObjectHandle.h"

namespace orrin::engine {
class Material;
class Mesh;
} // namespace orrin::engine

namespace orrin::BRGRender {

/// Has `BRGRenderManager` draw a mesh at this object. It shows nothing unless the material's shader is batched, so
/// most code wants `CustomMeshRenderer`. Property sets are held weakly, and may be null.
class BRGRenderer : public Component {
public:
    /// One that never woke gets no hook.
    ~BRGRenderer() override { m_ObjectHandle.Release(); }

    const AssetRef<Mesh>& sharedMesh() const { return m_Mesh; }
    void SetSharedMesh(const AssetRef<Mesh>& mesh);
    const AssetRef<Material>& sharedMaterial() const { return m_Material; }
    void SetSharedMaterial(const AssetRef<Material>& material);

    /// False keeps the object off the batched path. `SetRenderInfo` and `Clear` make it true.
    bool IsVaild() const { return m_IsVaild; }
    void SetIsVaild(bool isValid);

    void SetRenderInfo(const AssetRef<Mesh>& mesh, const AssetRef<Material>& material, const Bounds& meshBounds);
    void Clear();
    /// Registers the object anew.
    void RefreshRender();
    /// For after the scene object's layer has changed.
    void RefreshLayer();

    void RefershMaterialProperty(MaterialPropSet* propSet);
    /// One changed value of the set. A set that it does not have yet is applied whole.
    void SetMaterialPropertyFloatValue(MaterialPropSet* propSet, PropertyId nameId, float value);
    void SetMaterialPropertyVectorValue(MaterialPropSet* propSet, PropertyId nameId, float4 vector);

private:
    void OnEnabled() override { m_ObjectHandle.SetEnabled(true); }
    void OnDisabled() override { m_ObjectHandle.SetEnabled(false); }
    void OnDestroying() override { Clear(); }

    template <class T>
    void Change(T& field, const T& value);

    AssetRef<Material> m_Material;
    AssetRef<Mesh> m_Mesh;
    Bounds m_Bounds;
    bool m_IsVaild = false;
    bool m_BRGUsing = false;
    BRGRenderObjectHandle m_ObjectHandle;
    WeakPointer<MaterialPropSet> m_MaterialPropSet;
};

} // namespace orrin::BRGRender
