/*
 * Loads a sound bank by name or from an asset's bytes, and holds back events until it is loaded.
 * Both ways of loading end in `OnLoaded`, which records the result and replays the queue.
 * `Release` undoes the load and clears the queue and callback before the object goes back to the
 * pool.
 */
#include "fx/audio/SonraBankObj.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/logging/LOG.h"
#include "engine/base/strings/Text.h"
#include "fx/audio/SonraGlobalConfig.h"
#include "fx/audio/SonraSource.h"

namespace orrin {

SonraMemBank::SonraMemBank(std::span<const uint8_t> data)
    : m_Blocks(data.size() / sizeof(Block) + 1), m_Size(static_cast<uint32_t>(data.size())) {
    std::ranges::copy(data, reinterpret_cast<uint8_t*>(m_Blocks.data()));
}

std::shared_ptr<SonraBankObj> SonraBankObj::Create(std::string bankName, std::function<void()> onCreateComplete) {
    // Taken before `bankName` is moved from. "Main.bnk" loads as "Main" and gets the key
    // "Sonra/Main".
    const std::string plainName = Text::Replace(bankName, ".bnk", "");
    std::shared_ptr<SonraBankObj> bank = ObjectPool<SonraBankObj>::Get();
    bank->m_bankName = std::move(bankName);
    bank->m_assetKey = SonraGlobalConfig::AASPrefix + plainName;
    bank->loadedCallBack = std::move(onCreateComplete);
    bank->OnLoaded(AudioEngine::LoadBank(plainName));
    return bank;
}

void SonraBankObj::PostEvent(std::string_view eventName, Ref<SceneObject> go) {
    if (!m_LoadEnd) {
        m_EventQueue.push_back({std::string(eventName), go});
    } else if (go) {
        AudioEngine::PostEvent(eventName, go);
    }
}

void SonraBankObj::OnGetAssetComplete(AssetHandlerPtr<SonraSource> handle) {
    if (!handle) {
        return LOG::ERROR("sonra== Load BankAsset failed assetKey :" + m_assetKey);
    }
    if (const AssetRef<SonraSource>& asset = handle->mAsset();
        !asset || !asset->source || asset->source->bytes().empty()) {
        LOG::ERROR("sonra: " + m_bankName + "资源bytes丢失");
    } else {
        // Gives up the earlier bank while `BankId` still names it.
        Unload();
        SonraMemBank& memory = m_memBank.emplace(asset->source->bytes());
        OnLoaded(AudioEngine::LoadBankFromMemory({memory.Ptr(), memory.Size()}));
        memory.BankId = BankId;
        // Calls a copy, since the callback may call `Release`, which clears the member.
        if (const std::function<void()> callback = loadedCallBack) {
            callback();
        }
    }
    ReleaseHandler(handle);
}

void SonraBankObj::Release() {
    Unload();
    m_EventQueue.clear();
    loadedCallBack = nullptr;
    ObjectPool<SonraBankObj>::Recycle(*this);
}

void SonraBankObj::OnLoaded(AudioEngine::LoadedBank loaded) {
    BankId = loaded.id;
    m_LoadEnd = loaded.result == AudioEngine::Result::Success;
    if (!m_LoadEnd) {
        return LOG::ERROR(
            fmt::format("sonra== LoadBank failed: {0}  result: {1}", m_bankName, EnumName(loaded.result)));
    }
    LOG::INFO(fmt::format("Sound bank {} loaded, with {}", m_bankName,
                          loaded.sounds.empty() ? "no sounds" : fmt::format("{}", fmt::join(loaded.sounds, ", "))));
    for (const std::string& damage : loaded.damage) {
        LOG::WARN(fmt::format("Sound bank {}: {}; it plays as far as it goes", m_bankName, damage));
    }
    // `m_LoadEnd` is already true, so these go to the engine and not back into the queue. Those
    // whose target is gone are dropped.
    for (const Sonra3D& event : std::exchange(m_EventQueue, {})) {
        PostEvent(event.eventName, event.go);
    }
}

void SonraBankObj::Unload() {
    // The engine lets go of the bank before its bytes are freed below. Clearing the flag makes a
    // second call harmless.
    if (std::exchange(m_LoadEnd, false)) {
        AudioEngine::UnloadBank(BankId);
    }
    m_memBank.reset();
}

} // namespace orrin
