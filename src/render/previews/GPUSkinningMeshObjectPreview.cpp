/*
 * Builds a `GPUSkinningPlayer` for the asset and feeds its frame to the material. A rebuild
 * replaces the player and starts the remembered clip; after that `OnFrame` advances it by the
 * frame time, and `RefreshMaterialProperty` writes its `frameProperty` into the property set.
 * Before the first rebuild there is no player, and posing and refreshing allow for that.
 */
#include "render/previews/GPUSkinningMeshObjectPreview.h"

#include "core/app/OrrinTime.h"
#include "engine/scene/types/Describe.h"
#include "render/StaticShaderID.h"
#include "render/skinning/GPUSkinningMeshRenderAsset.h"
#include "render/skinning/GPUSkinningPlayer.h"

namespace orrin {

void GPUSkinningMeshObjectPreview::Describe(TypeBuilder<GPUSkinningMeshObjectPreview>& type) {
    type.Base<MeshRenderSingleObjectPreview>()
        .Field("m_AnimName", &GPUSkinningMeshObjectPreview::m_AnimName)
        .Field("PauseAnimation", &GPUSkinningMeshObjectPreview::PauseAnimation);
}

AssetRef<GPUSkinningMeshRenderAsset> GPUSkinningMeshObjectPreview::RenderData() const {
    return asset.As<GPUSkinningMeshRenderAsset>();
}

std::vector<std::string> GPUSkinningMeshObjectPreview::GetAnimNames() const {
    return RenderData() ? RenderData()->GetClipNames() : std::vector<std::string>();
}

float GPUSkinningMeshObjectPreview::GetAnimClipLength(std::string_view animName) const {
    return RenderData() ? RenderData()->GetClipLength(animName) : 0;
}

void GPUSkinningMeshObjectPreview::SetAnimPose(std::string_view name, float animNormalizeTime) {
    // Remembered without a player too, so the next rebuild plays this clip.
    m_AnimName = name;
    if (m_player) {
        m_player->Pause();
        m_player->SetPose(m_AnimName, animNormalizeTime);
    }
    RefreshMaterialProperty();
}

bool GPUSkinningMeshObjectPreview::TryGetBindPointTransform(int32_t index, Ref<Transform>& point) const {
    // A miss also overwrites the caller's `point`, with null.
    point = FindBindPoint(index);
    return static_cast<bool>(point);
}

bool GPUSkinningMeshObjectPreview::TryGetBindPointTransform(std::string_view name, Ref<Transform>& point) const {
    point = FindBindPoint(name);
    return static_cast<bool>(point);
}

void GPUSkinningMeshObjectPreview::RefreshMaterialProperty() {
    MeshRenderSingleObjectPreview::RefreshMaterialProperty();
    if (m_player) {
        materialPropSet().SetFloat(StaticShaderID::ID_FrameProperty, m_player->frameProperty);
    }
}

void GPUSkinningMeshObjectPreview::OnFrame() {
    if (m_player && !PauseAnimation) {
        m_player->AnimUpdate(OrrinTime::deltaTime);
        RefreshMaterialProperty();
    }
}

void GPUSkinningMeshObjectPreview::RefreshMeshAndMaterial() {
    if (!RenderData()) {
        // An asset of another kind stops the rebuild here, and an earlier player stays.
        return;
    }
    ReleasePlayer();
    m_player = GPUSkinningPlayer::Create(RenderData(), this);
    // Started before the base builds the mesh, so a material refresh during that build finds a
    // frame to write.
    m_player->Play(m_AnimName, 0, true);
    MeshRenderSingleObjectPreview::RefreshMeshAndMaterial();
    // Moves the new player on at once instead of at the next frame, unless paused.
    OnFrame();
}

void GPUSkinningMeshObjectPreview::ReleasePlayer() {
    if (m_player) {
        std::exchange(m_player, nullptr)->Release();
    }
}

} // namespace orrin
