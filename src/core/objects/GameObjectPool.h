#pragma once

#include <array>

#include "core/app/SingletonMono.h"
#include "core/objects/GameObjectBase.h"

namespace orrin {

/// Keeps small scene objects alive between uses, in one stack for each kind.
///
///     m_Anchor = GameObjectPool::Instance()->GetObject<GameObjectEmpty>(GameObjectType::Empty, parent);
///     std::exchange(m_Anchor, nullptr)->Release();
///
/// A kind's class lives in the folder that has its components, which registers it along with its authored types.
class GameObjectPool : public SingletonMono<GameObjectPool> {
public:
    /// `T` derives from `GameObjectBase`, names its kind as `k_Type` and is made from (root, layer).
    template <class T>
    static void RegisterKind() {
        SetFactory(T::k_Type, [](Ref<Transform> root, int layer) -> std::shared_ptr<GameObjectBase> {
            return std::make_shared<T>(root, layer);
        });
    }

    /// Active and initialised, at the origin of `parent`. Throws `InvalidCastError` when `T` is not the kind's class.
    template <class T>
    std::shared_ptr<T> GetObject(GameObjectType type, Ref<Transform> parent) {
        if constexpr (!std::same_as<T, GameObjectBase>) {
            CheckKind(type, T::k_Type);
        }
        return std::static_pointer_cast<T>(HandOut(type, parent));
    }

    /// A bare anchor with a name.
    static std::shared_ptr<GameObjectEmpty> GetEmpty(Ref<Transform> parent, std::string_view name);

private:
    friend class GameObjectBase;

    using Factory = std::shared_ptr<GameObjectBase> (*)(Ref<Transform> root, int layer);

    static constexpr size_t k_KindCount = static_cast<size_t>(GameObjectType::TypeMax);

    struct GameObjectTypeInfo {
        Ref<Transform> root;
        std::vector<std::shared_ptr<GameObjectBase>> pool;
    };

    static void SetFactory(GameObjectType type, Factory factory) { At(m_Factories, type) = factory; }
    static void CheckKind(GameObjectType asked, GameObjectType ofClass);
    static std::shared_ptr<GameObjectBase> CreateObject(GameObjectType type, Ref<Transform> parent);

    void OnAwake() override;
    void OnDestroyd() override { m_Pools = {}; }

    std::shared_ptr<GameObjectBase> HandOut(GameObjectType type, Ref<Transform> parent);
    std::shared_ptr<GameObjectBase> Take(GameObjectType type, Ref<Transform> parent);
    void Recycle(const std::shared_ptr<GameObjectBase>& wrapper);

    static inline std::array<Factory, k_KindCount> m_Factories{};

    std::array<GameObjectTypeInfo, k_KindCount> m_Pools;
};

} // namespace orrin
