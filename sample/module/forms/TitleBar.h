#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneTemplate.h"

namespace orrin::sample {

/// Puts the bar with "Back", a title and a hint at the top of the form on its object.
class TitleBar : public Component {
public:
    static void Describe(TypeBuilder<TitleBar>& type);

    /// Once. `name` is a text key; with "_Hint" after it, that of the hint.
    void Show(const std::string& name);
    void SetHint(const std::string& textKey) const { SetLabel("Hint", textKey); }

private:
    void OnWake() override;
    void SetLabel(std::string_view label, const std::string& textKey) const;

    AssetRef<SceneTemplate> m_Template;
    /// Without one, the bar waits for `Show`.
    std::string m_Name;
    Ref<SceneObject> m_Bar;
};

} // namespace orrin::sample
