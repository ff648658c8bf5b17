/*
 * Loads sprites through two slots: `m_tempAssetHandler` has the request in flight and
 * `m_assetHandler` the one on show, until `ShowLoaded` moves the first into the second. Before the
 * first enable, the setters just record the key and the callback; `OnEnabled` then starts the
 * load. `Clear` empties both slots.
 */
#include "ui/images/UIImage.h"

#include "core/assets/AssetManager.h"
#include "core/schema/SchemaBridge.h"
#include "core/schema/ScpIcon.h"
#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/Sprite.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

namespace {

constexpr const char* k_AdjustMaterialName = "ColorAdjust";

const PropertyId k_OutlineOn = "OUTLINE_ON";
const PropertyId k_OutlineOff = "OUTLINE_OFF";
const PropertyId k_Brightness = "_Brightness";
const PropertyId k_Saturation = "_Saturation";
const PropertyId k_Contrast = "_Contrast";

} // namespace

void UIImage::Describe(TypeBuilder<UIImage>& type) {
    type.Base<Image>()
        .Field("mHideOnNullSprite", &UIImage::mHideOnNullSprite)
        .Field("autoNativeSize", &UIImage::autoNativeSize)
        .Field("blockLoad", &UIImage::blockLoad);
}

void UIImage::SetSprite(std::string sKey, std::function<void()> callBack) {
    ThrowIfDestroyed();
    // Stored before the flush, because a blocking load runs the callback before `FlushSprite`
    // returns.
    m_CallBack = std::move(callBack);
    m_sKey = std::move(sKey);
    FlushSprite();
}

void UIImage::SetSprite(uint32_t iconID, std::function<void()> callBack) {
    ThrowIfDestroyed();
    if (iconID == 0) {
        Clear();
    } else if (const auto& icon = SchemaBridge_UKey<ScpIcon>::Instance().Get(iconID); icon.IsVaild) {
        SetSprite(icon.Value.GetAssetKey(), std::move(callBack));
    }
}

void UIImage::Clear() {
    ThrowIfDestroyed();
    // Until `InitSprite` has run, `m_initSprite` is empty, and assigning it would wipe the
    // template's sprite.
    if (m_inited) {
        Image::SetSprite(m_initSprite);
    }
    ReleaseHandlers();
    m_CallBack = nullptr;
    m_sKey.clear();
}

void UIImage::SetUIImageColor(Color color) {
    ThrowIfDestroyed();
    SetColor(color);
}

void UIImage::SetUISelectEffects(bool enableOutline, float brightness, float saturation, float contrast) {
    ThrowIfDestroyed();
    AssetRef<Material> adjust = material();
    // The name marks a material that an earlier call made, so later calls reuse it and only change
    // its values.
    if (adjust->name() != k_AdjustMaterialName) {
        adjust = MakeAsset<Material>(Shader::Find("UI/ColorAdjustBSC"));
        adjust->SetName(k_AdjustMaterialName);
        SetMaterial(adjust);
    }
    adjust->SetKeyword(k_OutlineOn, enableOutline);
    adjust->SetKeyword(k_OutlineOff, !enableOutline);
    adjust->SetFloat(k_Brightness, brightness);
    adjust->SetFloat(k_Saturation, saturation);
    adjust->SetFloat(k_Contrast, contrast);
}

void UIImage::InitSprite() {
    // Later enables must not record again, or a loaded sprite would pass for the template's.
    if (!std::exchange(m_inited, true)) {
        m_initSprite = sprite();
    }
}

void UIImage::FlushSprite() {
    // A key that is already in flight keeps its request, and a callback set meanwhile runs when
    // that arrives. The key on show is not compared, so a later enable requests it again.
    if (!m_inited || (m_tempAssetHandler && m_tempAssetHandler->mKey() == m_sKey)) {
        return;
    }
    // A released request never calls back, so no stale sprite can arrive.
    ReleaseHandler(m_tempAssetHandler);
    if (m_sKey.empty()) {
        return;
    }
    const AssetHandlerPtr<Sprite> request = AssetManager::Instance().LoadAsset<Sprite>(
        m_sKey, AssetType::UITexture, [this](const AssetHandlerPtr<Sprite>& handler) {
            if (handler && !isDestroyed()) {
                ShowLoaded();
            }
        });
    // Must be set before `ServeNow`, since `ShowLoaded` takes the request from this member.
    m_tempAssetHandler = request;
    if (!request) {
        // The key names something other than a sprite.
        ShowLoaded();
    } else if (blockLoad) {
        request->ServeNow();
    }
}

void UIImage::ShowLoaded() {
    ReleaseHandler(m_assetHandler);
    m_assetHandler = std::exchange(m_tempAssetHandler, nullptr);
    Image::SetSprite(m_assetHandler ? m_assetHandler->mAsset() : nullptr);
    if (autoNativeSize) {
        SetNativeSize();
    }
    // Taken out before it runs, so that it runs once, and a callback that it sets through
    // `SetSprite` is not lost.
    if (const std::function<void()> callback = std::exchange(m_CallBack, nullptr)) {
        callback();
    }
}

void UIImage::ReleaseHandlers() {
    ReleaseHandler(m_assetHandler);
    ReleaseHandler(m_tempAssetHandler);
}

void UIImage::ThrowIfDestroyed() const {
    if (m_destroyed || isDestroyed()) {
        throw Error(k_DestroyedMessage);
    }
}

void UIImage::PopulateMesh(VertexHelper& mesh) {
    if (sprite() || !mHideOnNullSprite) {
        Image::PopulateMesh(mesh);
    }
}

void UIImage::OnEnabled() {
    Image::OnEnabled();
    // Comes before the flush, which does nothing until `m_inited` is set and may then replace the
    // template's sprite.
    InitSprite();
    FlushSprite();
}

void UIImage::OnDestroying() {
    // `Clear` throws once `m_destroyed` is set, so it has to run first.
    Clear();
    m_destroyed = true;
}

} // namespace orrin
