#pragma once

#include "core/app/SingletonObj.h"
#include "engine/assets/Operation.h"
#include "engine/scene/DataAsset.h"

namespace orrin {

/// The data assets that the game names at start, loaded together and then found by class. Main thread only.
class CustomDatas : public SingletonObj<CustomDatas> {
public:
    /// For a data asset that wants to hear when all have arrived, and when they are about to go.
    class ICustomData {
    public:
        virtual void Init() = 0;
        virtual void Uninit() = 0;

    protected:
        ~ICustomData() = default;
    };

    /// The base of a data asset that `T::Instance()` finds while it is loaded here.
    template <class T>
    class CustomDataSingleton : public DataAsset, public ICustomData {
    public:
        static AssetRef<T> Instance() { return m_Instance.get(); }

        void Init() override { m_Instance = static_cast<T*>(this); }
        void Uninit() override {
            if (m_Instance == static_cast<T*>(this)) {
                m_Instance = nullptr;
            }
        }

    private:
        static inline Ref<T> m_Instance;
    };

    /// Loads the keys in place of any earlier ones. Once all have ended, each `ICustomData` is initialised in key
    /// order.
    void Init(const std::vector<std::string>& keys);

    /// True once every key has loaded or failed.
    bool LoadDone() const { return m_LoadDone; }

    /// The first in key order; empty when there is none.
    template <class T>
    AssetRef<T> GetCustomData() const {
        for (const AssetRef<Asset>& object : m_Objects) {
            if (AssetRef<T> data = object.As<T>()) {
                return data;
            }
        }
        return nullptr;
    }

private:
    void OnCreate() override {}
    void OnRelease() override { Unload(); }

    void OnKeyEnded();
    void Finish();
    void Unload();
    void ForEachData(void (ICustomData::*hook)());

    std::vector<LoadHandle<Asset>> m_Handles;
    std::vector<AssetRef<Asset>> m_Objects;
    size_t m_LoadedCount = 0;
    bool m_LoadDone = false;
};

} // namespace orrin
