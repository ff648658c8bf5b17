/*
 * Hands out ready-made scene objects and takes them back, so that a use need not build one anew. A
 * request goes from `GetObject` to `HandOut`, which gets a wrapper from `Take` and sets it up;
 * `Take` turns to `CreateObject` when the kind's stack holds no living one. `Recycle` puts
 * wrappers back under the pool's inactive node. A kind must be registered before it can be
 * created, and before `OnAwake` if it is to be precreated.
 */
#include "core/objects/GameObjectPool.h"

#include "core/util/LayerUtil.h"
#include "core/util/OrrinExtTransform.h"
#include "core/util/OrrinExtUtil.h"

namespace orrin {
namespace {

constexpr size_t k_PoolMax = 1000;

struct KindSettings {
    int precreated;
    int layer;
    bool layerFollowParent;
};

constexpr KindSettings k_Settings[] = {
    {100, LayerUtil::Layer_Default, true},     // Empty
    {200, LayerUtil::Layer_SceneRender, true}, // Renderer
    {50, LayerUtil::Layer_Collider, false},    // BoxCollider
    {50, LayerUtil::Layer_Collider, false},    // SphereCollider
    {10, LayerUtil::Layer_SceneRender, true},  // LineRenderer
    {20, LayerUtil::Layer_SceneRender, true},  // SpriteRenderer
    {10, LayerUtil::Layer_Default, true},      // Animator
    {10, LayerUtil::Layer_Default, true},      // NavMeshObstacle
};

// This counts the rows but cannot see their order. A row is found by its kind's number, so the
// table and the enum must stay in step.
static_assert(std::size(k_Settings) == static_cast<size_t>(GameObjectType::TypeMax));

} // namespace

std::shared_ptr<GameObjectEmpty> GameObjectPool::GetEmpty(Ref<Transform> parent, std::string_view name) {
    std::shared_ptr<GameObjectEmpty> empty = Instance()->GetObject<GameObjectEmpty>(GameObjectType::Empty, parent);
    empty->SetName(name);
    return empty;
}

// `GetObject` follows this with an unchecked static cast, so a mismatch has to throw here.
void GameObjectPool::CheckKind(GameObjectType asked, GameObjectType ofClass) {
    CheckIndex(static_cast<int32_t>(asked), k_KindCount);
    if (asked != ofClass) {
        throw InvalidCastError("A wrapper of the kind " + EnumName(asked) + " is no " + EnumName(ofClass) + ".");
    }
}

std::shared_ptr<GameObjectBase> GameObjectPool::CreateObject(GameObjectType type, Ref<Transform> parent) {
    const Factory factory = At(m_Factories, type);
    if (!factory) {
        throw InvalidOperationError("No wrapper class is registered for the kind " + EnumName(type) + ".");
    }
    return factory(parent, At(k_Settings, type).layer);
}

void GameObjectPool::OnAwake() {
    // Whatever hangs under an inactive node is inactive too, so `Recycle` only has to reparent an
    // object to put it out of sight.
    sceneObject()->SetActive(false);
    for (size_t i = 0; i < k_KindCount; ++i) {
        const auto type = static_cast<GameObjectType>(i);
        GameObjectTypeInfo& info = m_Pools[i];
        info.root = SceneObject::Create(EnumName(type), transform())->transform();
        info.pool.reserve(k_PoolMax);
        // A kind without a factory starts with an empty stack; calling `CreateObject` for it would
        // throw and end the loop for the kinds after it.
        for (int made = 0; m_Factories[i] && made < k_Settings[i].precreated; ++made) {
            info.pool.push_back(CreateObject(type, info.root));
        }
    }
}

std::shared_ptr<GameObjectBase> GameObjectPool::HandOut(GameObjectType type, Ref<Transform> parent) {
    const KindSettings& settings = At(k_Settings, type);
    std::shared_ptr<GameObjectBase> wrapper = Take(type, parent);
    wrapper->m_IsHandedOut = true;
    wrapper->Init();
    // A Renderer takes its parent's layer, or Layer_SceneRender without a parent; a BoxCollider
    // gets Layer_Collider either way.
    wrapper->SetLayer(settings.layerFollowParent && parent ? parent->sceneObject()->layer() : settings.layer);
    // `Take` reparents with the local pose kept, so the pose of the last use is still there until
    // this clears it.
    OrrinExtUtil::ResetLocalPose(wrapper->transform);
    OrrinExtUtil::ExtSetActive(wrapper->gameObject, true);
    return wrapper;
}

std::shared_ptr<GameObjectBase> GameObjectPool::Take(GameObjectType type, Ref<Transform> parent) {
    std::vector<std::shared_ptr<GameObjectBase>>& pool = At(m_Pools, type).pool;
    while (!pool.empty()) {
        std::shared_ptr<GameObjectBase> wrapper = std::move(pool.back());
        pool.pop_back();
        // One that came back with its destruction pending has died in the pool.
        if (wrapper->gameObject) {
            wrapper->transform->SetParent(parent, KeepPose::Local);
            return wrapper;
        }
    }
    return CreateObject(type, parent);
}

void GameObjectPool::Recycle(const std::shared_ptr<GameObjectBase>& wrapper) {
    GameObjectTypeInfo& info = At(m_Pools, wrapper->type);
    wrapper->transform->SetParent(info.root, KeepPose::Local);
    if (info.pool.size() < k_PoolMax) {
        info.pool.push_back(wrapper);
    } else if (wrapper->gameObject) {
        wrapper->gameObject->Destroy();
    }
}

} // namespace orrin
