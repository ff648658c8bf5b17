#pragma once

#include "engine/scene/Component.h"

namespace orrin {

namespace engine {
class Canvas;
class CanvasRaycaster;
} // namespace engine

/// While enabled, lifts its object and every canvas below onto the "Guide" layer, in front of the guide's mask.
class GuideDepth : public Component {
public:
    static constexpr std::string_view m_GuideLayerName = "Guide";
    static constexpr int m_GuideLayerOrder = 1001;

    static void Describe(TypeBuilder<GuideDepth>&) {}

    /// Shows the object at anchored position zero, and destroys it when this component is disabled.
    void SetExtraGameObj(Ref<SceneObject> obj);

private:
    struct OriCanvasInfo {
        Ref<Canvas> OriCanvas;
        std::string_view OriLayerName;
        int OriLayerOrder;
        bool OriOverrideSorting;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    /// The canvases that are lifted, its own included, as they were before.
    std::vector<OriCanvasInfo> m_ChildsCanvas;
    /// Its own, when it had to add them.
    Ref<Canvas> m_Canvas;
    Ref<CanvasRaycaster> m_GraphicRaycaster;
    Ref<SceneObject> m_ExtraGameObj;
};

} // namespace orrin
