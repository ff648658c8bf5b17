#include "core/assets/AssetHandler.h"

#include "core/assets/AssetBase.h"
#include "core/assets/InstanceAsset.h"

namespace orrin {

void AssetHandlerBase::Open(const std::string& key, std::shared_ptr<AssetBase> assetOwner,
                            std::shared_ptr<InstanceAsset> instOwner) {
    if (!assetOwner && !instOwner) {
        throw Error("Owner Is NULL!!!");
    }
    m_Key = key;
    m_AssetOwner = std::move(assetOwner);
    m_InstOwner = std::move(instOwner);
    m_IsValid = true;
    m_IsLoadDone = false;
}

// Owners are called through a copy throughout: a callback may release this handler, and with it their last holder.
void AssetHandlerBase::WaitForCompletion(bool completeNow) {
    if (const auto asset = m_AssetOwner) {
        asset->WaitForCompletion(completeNow);
    } else if (const auto instances = m_InstOwner) {
        instances->WaitForCompletion(completeNow);
    }
}

void AssetHandlerBase::ServeNow() {
    if (m_IsLoadDone) {
        return;
    }
    if (const auto asset = m_AssetOwner) {
        asset->WaitForCompletion(false);
        asset->CheckComplete();
    } else if (const auto instances = m_InstOwner) {
        instances->ServeNow(shared_from_this());
    }
}

void AssetHandlerBase::Release(bool destroy) {
    const auto self = shared_from_this();
    m_IsValid = false;
    ForgetCallback();
    if (!std::exchange(m_IsLoadDone, false)) {
        return;
    }
    const Ref<Object> delivered = std::exchange(m_Delivered, nullptr);
    if (const auto asset = std::exchange(m_AssetOwner, nullptr)) {
        asset->Release(destroy);
    } else {
        std::exchange(m_InstOwner, nullptr)->RecycleInstance(delivered.As<SceneObject>(), destroy);
    }
    Hold(nullptr);
    Recycle();
}

void AssetHandlerBase::LoadDone(Object* delivered) {
    m_IsLoadDone = true;
    // Noted even when nobody wants it any more: the hooks of a new instance may have released its handler.
    m_Delivered = delivered;
    if (m_IsValid) {
        Hold(delivered);
        RunCallback();
    } else {
        Release(false);
    }
}

} // namespace orrin
