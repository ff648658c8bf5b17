/*
 * Shares one loaded render asset among the handles of a model record. The first AddHandle starts
 * the load; later handles wait in m_WaitHandle or, once it is loaded, are answered at once.
 * OnAssetLoadDone resolves the mesh index and then tells the waiting handles in order, reading the
 * state again after each, because a callback may add or remove handles. When RemoveHandle takes
 * the last one the asset is let go, and the next AddHandle loads it again.
 */
#include "render/models/ModelRenderDataAsset.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/assets/AssetManager.h"
#include "core/logging/LOG.h"
#include "engine/base/app/Console.h"
#include "render/WeightedDraw.h"
#include "render/meshes/MeshRenderObjectAsset.h"

namespace orrin {
namespace {

constexpr int k_ColorIndexColumn = 0;
constexpr int k_WeightColumn = 1;

} // namespace

ModelRenderDataAsset::ModelRenderDataAsset(uint32_t scpId) : m_Scp(SchemaBridge_UKey<ScpModel>::Instance().Get(scpId)) {
    for (const ReadOnlyArray<uint32_t>& row : m_Scp.Value.AdjustColor) {
        // Summed once for all draws: weights 30 and 70 give 100, and a total of 0 makes
        // GetAdjustColor return false.
        m_AdjustColorWeight += row[k_WeightColumn];
    }
}

ModelRenderDataAsset::~ModelRenderDataAsset() {
    Unload();
}

void ModelRenderDataAsset::AddHandle(IModelRenderDataHandle* handle) {
    if (!m_TotalHandle.insert(&Deref(handle)).second) {
        return;
    }
    if (m_AssetState == AssetLoadState::Loaded) {
        // A copy, since the handle may be the last and remove itself.
        handle->OnAssetLoadDone(AssetRef(m_Asset), m_RenderIndex);
        return;
    }
    m_WaitHandle.push_back(handle);
    if (m_AssetState == AssetLoadState::None && m_Scp.IsVaild) {
        // Should the load finish inside the call below, the handle is already queued, the state is
        // not overwritten afterwards, and self keeps the object alive if a callback drops its last
        // owner.
        const auto self = shared_from_this();
        m_AssetState = AssetLoadState::Loading;
        m_AssetHandler = AssetManager::Instance().LoadAsset<MeshRenderAsset>(
            m_Scp.Value.AssetName, AssetType::MapObject, [this](const auto& handler) { OnAssetLoadDone(handler); });
    }
}

void ModelRenderDataAsset::RemoveHandle(IModelRenderDataHandle* handle) {
    if (m_TotalHandle.erase(handle) == 0) {
        return;
    }
    // Otherwise the loop in OnAssetLoadDone would call a handle that has left.
    std::erase(m_WaitHandle, handle);
    if (m_TotalHandle.empty()) {
        Unload();
        m_Asset = nullptr;
    }
}

void ModelRenderDataAsset::OnAssetLoadDone(const AssetHandlerPtr<MeshRenderAsset>& handler) {
    const auto self = shared_from_this();
    // A failed load counts as loaded too, with an empty asset, so the waiting handles are still
    // told.
    m_AssetState = AssetLoadState::Loaded;
    m_Asset = handler ? handler->mAsset() : nullptr;
    InitRenderIndex();
    // A callback may release the others, and with a new model start a new load.
    while (m_AssetState == AssetLoadState::Loaded && !m_WaitHandle.empty()) {
        IModelRenderDataHandle* const handle = m_WaitHandle.front();
        m_WaitHandle.pop_front();
        // Nothing would tell those behind one that throws.
        RunGuarded([&] { handle->OnAssetLoadDone(AssetRef(m_Asset), m_RenderIndex); });
    }
}

void ModelRenderDataAsset::InitRenderIndex() {
    if (m_RenderIndexInited || !m_Asset) {
        return;
    }
    const auto objects = m_Asset.As<MeshRenderObjectAsset>();
    // An asset of another type has no index to look up and counts as done; a name that is not
    // found is tried again after the next load.
    m_RenderIndexInited = !objects || objects->GetRenderObjectIndex(m_Scp.Value.MeshName, m_RenderIndex);
    if (!m_RenderIndexInited) {
        std::vector<std::string_view> names;
        std::ranges::transform(objects->datas, std::back_inserter(names), &MeshRenderObjectData::fbxName);
        LOG::WARN(
            fmt::format(R"(ScpModel {}: MeshName "{}" names no mesh of {}, which has "{}"; the model shows nothing)",
                        m_Scp.Value.KEY, m_Scp.Value.MeshName, m_Scp.Value.AssetName, fmt::join(names, R"(", ")")));
    }
}

bool ModelRenderDataAsset::GetAdjustColor(Color& color) const {
    if (!m_Asset || m_AdjustColorWeight == 0) {
        color = k_Clear;
        return false;
    }
    static Random random(Random::ClockSeed());
    const ReadOnlyArray2D<uint32_t>& rows = m_Scp.Value.AdjustColor;
    const auto weightAt = [&](int32_t i) { return rows[i][k_WeightColumn]; };
    // A single row needs no draw. Otherwise each call draws anew, so the same record can give a
    // different color next time.
    const int32_t row = rows.Length() == 1 ? 0 : DrawByWeight(random, m_AdjustColorWeight, rows.Length(), weightAt);
    return m_Asset->GetAdjustColor(static_cast<int32_t>(rows[row][k_ColorIndexColumn]), color);
}

void ModelRenderDataAsset::Unload() {
    m_AssetState = AssetLoadState::None;
    ReleaseHandler(m_AssetHandler);
}

void ModelRenderDataAsset::Release() {
    m_Asset = nullptr;
    m_Scp = {};
    m_RenderIndex = -1;
    m_RenderIndexInited = false;
    // The handles are dropped here without being told.
    m_WaitHandle.clear();
    m_TotalHandle.clear();
    Unload();
}

} // namespace orrin
