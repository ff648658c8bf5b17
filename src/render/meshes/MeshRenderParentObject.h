/*
 * Makes a group of render objects act as one by passing each change on the parent to the objects
 * in `m_Children`. The overrides react to a change of shadow state or material properties, and
 * look up on the child the interface that takes it. Single values go through `ForEachChildSet`
 * straight into the child's own property set, while a wider change merges the parent's whole set
 * into it. Release takes the children first and the root last.
 */
#pragma once

#include "core/objects/GameObjectBase.h"
#include "render/meshes/MeshRenderObject.h"

namespace orrin {

/// A render object that has others under its root, and hands its shadow state and overrides down to them. An override
/// that it loses stays on them.
template <class T>
class MeshRenderParentObject : public MeshRenderObject<T> {
public:
    GameObjectBase* rootObject() const final { return m_RootObj.get(); }

protected:
    // The child is held as an `IRenderObject`, so reaching its shadow or material interface takes
    // a runtime cast.
    template <class Interface>
    static Interface& As(const std::shared_ptr<IRenderObject>& child) {
        return Deref(dynamic_cast<Interface*>(child.get()));
    }

    void OnShadowStateChanged() override {
        for (const auto& child : m_Children) {
            As<IShadowProjectorObject>(child).SetShadowEnable(this->m_ShadowEnable);
        }
    }

    void MaterialPropChanged() override {
        ForEachChildSet([this](MaterialPropSet& set) { set.MergeFrom(this->m_PropertySet); });
    }

    void OnMaterialPropertyFloatValueSet(PropertyId nameId, float value) override {
        ForEachChildSet([&](MaterialPropSet& set) { set.SetFloat(nameId, value); });
    }

    void OnMaterialPropertyVectorValueSet(PropertyId nameId, float4 value) override {
        ForEachChildSet([&](MaterialPropSet& set) { set.SetVector(nameId, value); });
    }

    void OnMaterialPropertyTextureValueSet(PropertyId nameId, const AssetRef<Texture>& value) override {
        ForEachChildSet([&](MaterialPropSet& set) { set.SetTexture(nameId, value); });
    }

    // A child leaves the list only after its `Release` has returned, so the list still owns it
    // during that call.
    void OnRelease() override {
        for (; !m_Children.empty(); m_Children.pop_back()) {
            m_Children.back()->Release();
        }
        m_RootObj->Release();
        m_RootObj = nullptr;
    }

    std::shared_ptr<GameObjectBase> m_RootObj;
    std::vector<std::shared_ptr<IRenderObject>> m_Children;

private:
    template <class Change>
    void ForEachChildSet(Change change) {
        for (const auto& child : m_Children) {
            change(As<IMaterialPropObject>(child).materialPropSet());
        }
    }
};

} // namespace orrin
