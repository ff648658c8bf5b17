#pragma once

#include <string>

#include "core/assets/AssetHandler.h"
#include "engine/scene/Component.h"
#include "ui/forms/IUIFormObject.h"

namespace orrin {

/// Keeps an instance of an effect template as its child. When its form hides it forgets the effect, until the next
/// `Load` or `Clear(true)`.
class UIEffectLoader : public Component, public IUIFormObject {
public:
    static void Describe(TypeBuilder<UIEffectLoader>& type);

    /// Loads the default effect, the first time only.
    void Init();
    /// While it is disabled, the effect waits for the enable.
    void Load(std::string aasKey);
    /// With `keepDefault` it goes back to the default effect, if there is one.
    void Clear(bool keepDefault);

    void OnUIShow() override { Init(); }
    void OnUIHide() override { Clear(false); }

protected:
    void OnEnabled() override;
    void OnDestroying() override { Clear(false); }

private:
    void LoadAsset();

    std::string m_AASKey;
    bool m_Inited = false;
    std::string m_LoadKey;
    /// Always for `m_LoadKey`.
    InstanceHandlerPtr m_Handler;
};

} // namespace orrin
