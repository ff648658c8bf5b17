#pragma once

#include <memory>
#include <variant>

#include "engine/base/Error.h"
#include "world/culling/FrustumCullingHandle.h"

namespace orrin {

class GameScene;

/// Something with a place in a cell, which is visible while it is enabled and in view. A derived class turns that into
/// work, and is made by `GameScene::CreateWorldObject`. Main thread only.
///
///     class Banner final : public MapSceneObjBase {
///         void OnVisible() override { m_Model = MakeModel(); }
///         void OnInvisible() override { ReleaseAndClear(m_Model); }
///         void OnRelease() override { ObjectPool<Banner>::Recycle(*this); }
///     };
class MapSceneObjBase : public IFrustumCullingObejct,
                        NonCopyable,
                        public std::enable_shared_from_this<MapSceneObjBase> {
public:
    ~MapSceneObjBase() override { m_CullingHandle.Release(); }

    /// Joins the cell, enabled and at its zero point. Throws when it is in one already.
    void Init(GameScene& scene);
    /// It goes to the next caller, so drop the pointer. Repeating it does nothing.
    void Release();

    /// Relative to `localPosition`.
    void SetBounds(const BoundsSphere& sphere);
    void SetBounds(const BoundsBox& box);
    /// About the bound's own centre.
    void ScaleBounds(float scale);

    /// Throws once it has been released.
    GameScene& Scene() const { return Deref(m_OwnerScene.lock()); }
    float3 localPosition() const { return m_LocalPosition; }
    void SetLocalPosition(float3 position);
    float3 worldPosition() const;
    double3 gamePosition() const;

    bool visible() const { return m_Visible; }
    bool enabled() const { return m_Enabled; }
    void SetEnable(bool enable);
    /// Without culling it counts as in view. Turning it on again changes nothing until the next report.
    void SetCullEnable(bool enable);
    /// True means in view.
    void SetCullState(bool cullState);
    void OnFrustumCullingChanged(bool cullState) override { SetCullState(cullState); }
    void RefreshCullStateImmediate() const { m_CullingHandle.RefreshCullStateImmediate(); }
    void RefreshFrustumCull();
    void RefreshVisible();

protected:
    bool isCullEnabled() const { return m_CullEnable; }

private:
    virtual void OnVisible() = 0;
    virtual void OnInvisible() = 0;
    /// `OnDisable` comes after `OnInvisible`.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// The place to go back to the pool.
    virtual void OnRelease() = 0;

    bool m_CullState = false;
    bool m_CullEnable = true;
    bool m_Visible = false;
    bool m_Enabled = false;
    float3 m_LocalPosition{};
    std::variant<BoundsBox, BoundsSphere> m_LocalBound;
    FrustumCullingHandle m_CullingHandle;
    std::weak_ptr<GameScene> m_OwnerScene;
    NonSequenceSetId m_IndexInScene;
};

} // namespace orrin
