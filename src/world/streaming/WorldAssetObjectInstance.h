#pragma once

#include <memory>

#include "engine/scene/Asset.h"

namespace orrin::engine {
class SceneObject;
class SceneTemplate;
class Transform;
} // namespace orrin::engine

namespace orrin {

class AtmospherePlayer;
class AtmospherePlayerData;
class IRenderObject;
class MeshRenderAsset;

/// A pooled instance of a world asset, whatever its kind.
class WorldAssetObjectInstance : NonCopyable, public std::enable_shared_from_this<WorldAssetObjectInstance> {
public:
    virtual ~WorldAssetObjectInstance() = default;

    virtual Ref<Transform> rootTransform() const = 0;
    /// It was parked, and is used again; a new one is not told.
    virtual void OnEnable() {}
    /// It has been parked.
    virtual void OnDisable() {}
    virtual void SetShadowEnable(bool /*shadowEnable*/) {}
    virtual void Release() = 0;
};

using WorldInstancePtr = std::shared_ptr<WorldAssetObjectInstance>;

class WorldAssetMeshRenderObj final : public WorldAssetObjectInstance {
public:
    /// Null when the asset has no such object.
    static WorldInstancePtr Create(MeshRenderAsset& asset, Ref<Transform> parent, int32_t renderIndex,
                                   bool shadowEnable);

    Ref<Transform> rootTransform() const override;
    void OnEnable() override;
    void SetShadowEnable(bool shadowEnable) override;
    void Release() override;

private:
    template <class Interface>
    Interface& As() const;

    std::shared_ptr<IRenderObject> m_ObjInstance;
};

class WorldAssetPrefabObj final : public WorldAssetObjectInstance {
public:
    static WorldInstancePtr Create(const SceneTemplate& asset, Ref<Transform> parent);

    Ref<Transform> rootTransform() const override;
    void Release() override;

private:
    Ref<SceneObject> m_ObjInstance;
};

class WorldAssetAtmosphereObj final : public WorldAssetObjectInstance {
public:
    static WorldInstancePtr Create(const AssetRef<AtmospherePlayerData>& asset, Ref<Transform> parent);

    Ref<Transform> rootTransform() const override;
    void OnEnable() override;
    void OnDisable() override;
    void Release() override;

private:
    std::shared_ptr<AtmospherePlayer> m_ObjInstance;
};

} // namespace orrin
