#pragma once

#include <vector>

#include "engine/gfx/renderers/SortingLayers.h"
#include "engine/math/Frustum.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"

namespace orrin::engine {

class Camera;
class Drawable;
class Material;

/// What one camera sees.
struct CullingView {
    const Camera& camera;
    FrustumPlanes planes;
    LayerMask layerMask;
};

/// One thing to draw with one material. Items that sort alike in a transparent draw keep the order they were added in.
struct DrawItem {
    /// The item is skipped when either has been destroyed by the time it is drawn.
    Ref<Drawable> owner;
    Ref<Material> material;
    /// Handed back to the owner.
    int part = 0;
    /// Normally the material's. Items that must stay in order give the same queue and position.
    int queue = 0;
    /// In world space, for sorting by distance.
    float3 position{};
    int layer = 0;
    int sortingLayer = SortingLayers::k_Default;
    int32_t sortingOrder = 0;
};

/// Whatever cameras draw: a renderer, a canvas, a batch group. Implement it on a component or an asset.
class Drawable {
public:
    /// Adds what the view can see, its layer mask included. Once for each camera, before any pass.
    virtual void Submit(const CullingView& view, std::vector<DrawItem>& items) = 0;

    /// Draws one item through `Drawing`, into the target and with the view that are set. It is called for each of the
    /// shader's passes that the pipeline wants, and passes may have run any code since `Submit`.
    virtual void DrawPart(int part, const Material& material, int pass) = 0;

protected:
    ~Drawable() = default;

    /// Only a drawable that is visible is asked to submit.
    void SetVisibleToCameras(bool isVisible) { isVisible ? m_Entry.Join(*this) : m_Entry.Leave(); }

private:
    ActiveList<Drawable>::Entry m_Entry;
};

} // namespace orrin::engine
