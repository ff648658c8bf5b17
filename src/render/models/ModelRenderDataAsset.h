#pragma once

#include <deque>
#include <unordered_set>

#include "core/assets/AssetHandler.h"
#include "core/schema/SchemaBridge.h"
#include "core/schema/ScpModel.h"
#include "engine/math/Color.h"

namespace orrin {

class MeshRenderAsset;

/// A user of a `ModelRenderDataAsset`. It is borrowed: remove it before it goes.
class IModelRenderDataHandle {
public:
    /// `asset` is empty after a failed load. It may add and remove any handle.
    virtual void OnAssetLoadDone(const AssetRef<MeshRenderAsset>& asset, int32_t renderIndex) = 0;

protected:
    ~IModelRenderDataHandle() = default;
};

/// The mesh render asset of one model record. It is loaded for the first model of that record, and let go after the
/// last. Main thread only.
class ModelRenderDataAsset final : NonCopyable, public std::enable_shared_from_this<ModelRenderDataAsset> {
public:
    explicit ModelRenderDataAsset(uint32_t scpId);
    ~ModelRenderDataAsset();

    /// The handle is told at once when the load has ended, and never when the id has no record. Repeating either does
    /// nothing.
    void AddHandle(IModelRenderDataHandle* handle);
    void RemoveHandle(IModelRenderDataHandle* handle);
    int32_t RefCount() const { return static_cast<int32_t>(m_TotalHandle.size()); }

    /// Draws one of the record's colours by weight. False before the load, or when it has none.
    bool GetAdjustColor(Color& color) const;

    /// Lets go of the load.
    void Unload();
    /// Forgets the record and the handles too, for good.
    void Release();

private:
    enum class AssetLoadState { None, Loading, Loaded };

    void OnAssetLoadDone(const AssetHandlerPtr<MeshRenderAsset>& handler);
    void InitRenderIndex();

    SchemaData<ScpModel> m_Scp;
    AssetLoadState m_AssetState = AssetLoadState::None;
    AssetHandlerPtr<MeshRenderAsset> m_AssetHandler;
    AssetRef<MeshRenderAsset> m_Asset;
    int32_t m_RenderIndex = 0;
    bool m_RenderIndexInited = false;
    std::deque<IModelRenderDataHandle*> m_WaitHandle;
    std::unordered_set<IModelRenderDataHandle*> m_TotalHandle;
    uint32_t m_AdjustColorWeight = 0;
};

} // namespace orrin
