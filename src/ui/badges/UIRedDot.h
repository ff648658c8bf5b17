#pragma once

#include "core/assets/AssetHandler.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "ui/badges/RedDotDefine.h"
#include "ui/forms/IUIFormObject.h"

namespace orrin {

class UICustomText;

/// Shows a count as a badge on its object, and holds an instance of the badge's template only while it does.
///
/// The template has the children "NoNumContainer" and "NumContainer", and a `UICustomText` somewhere below. A child
/// "RedDot" of this object, if there is one, gives the badge its position and scale.
class UIRedDot : public Component, public IUIFormObject {
public:
    static void Describe(TypeBuilder<UIRedDot>& type);

    /// One that never woke has no `OnDestroying`, and may hold a badge all the same.
    ~UIRedDot() override { UnloadRedRender(); }

    /// A positive number loads the badge, any other unloads it.
    void SetNumber(int number);
    void SetEnable(bool enable);
    void SetType(RedDotType type);
    /// The badge's anchored position.
    void SetPosition(float2 pos);
    /// Another template, from the next load on. An empty key changes nothing.
    void SetAASKey(std::string_view customAASKey);

    void OnUIShow() override;
    void OnUIHide() override { UnloadRedRender(); }

private:
    void OnDestroying() override { UnloadRedRender(); }

    void LoadRedRender();
    void UnloadRedRender();
    void OnGetCallback(const InstanceHandlerPtr& handle);
    void PlaceBadge();
    void RefreshText();
    void RefreshContainers();

    std::string s_RedDotPrefabAASK = "UI/Common/Widget/UIRedDot.prefab";
    bool m_Enable = true;
    RedDotType m_Type = RedDotType::Normal;
    int m_Number = 0;
    float2 m_position{};

    InstanceHandlerPtr m_assetHandler;
    Ref<SceneObject> m_RedDot;
    Ref<UICustomText> m_Text;
    Ref<Transform> m_NoNumContainer;
    Ref<Transform> m_NumContainer;
};

} // namespace orrin
