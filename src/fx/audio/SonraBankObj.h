#pragma once

#include <optional>
#include <span>

#include "core/assets/AssetHandler.h"
#include "engine/audio/AudioEngine.h"

namespace orrin {

class SonraSource;

/// A copy of a bank's bytes at an address that is a multiple of 16.
class SonraMemBank {
public:
    explicit SonraMemBank(std::span<const uint8_t> data);

    /// Null once it has been disposed.
    const uint8_t* Ptr() const { return m_Blocks.empty() ? nullptr : m_Blocks.front().bytes; }
    uint32_t Size() const { return m_Size; }

    void Dispose() { m_Blocks = std::vector<Block>(); }

    uint32_t BankId = 0;

private:
    struct alignas(16) Block {
        uint8_t bytes[16];
    };

    std::vector<Block> m_Blocks;
    uint32_t m_Size;
};

/// One sound bank that has been asked for. Events that are posted while it is not loaded wait.
class SonraBankObj : public std::enable_shared_from_this<SonraBankObj> {
public:
    /// Loads it by name, at once; a failure is logged. Only `OnGetAssetComplete` calls `onCreateComplete`.
    static std::shared_ptr<SonraBankObj> Create(std::string bankName, std::function<void()> onCreateComplete = {});

    /// With its ".bnk".
    const std::string& BankName() const { return m_bankName; }
    bool mLoadEnd() const { return m_LoadEnd; }

    void PostEvent(std::string_view eventName, Ref<SceneObject> go);

    /// Loads it from a data asset instead, and releases the handle.
    void OnGetAssetComplete(AssetHandlerPtr<SonraSource> handle);

    /// Unloads it, and returns it to the pool.
    void Release();

private:
    struct Sonra3D {
        std::string eventName;
        Ref<SceneObject> go;
    };

    void OnLoaded(AudioEngine::LoadedBank loaded);
    void Unload();

    std::optional<SonraMemBank> m_memBank;
    std::string m_bankName;
    uint32_t BankId = 0;
    std::string m_assetKey;
    std::function<void()> loadedCallBack;
    std::vector<Sonra3D> m_EventQueue;
    bool m_LoadEnd = false;
};

} // namespace orrin
