#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "ui/text/IUITextObject.h"

namespace orrin {

class UICustomText;

/// Writes one text into several labels, such as the normal and the selected one of a toggle.
class UITextGroup : public Component, public IUITextObject {
public:
    static void Describe(TypeBuilder<UITextGroup>& type);

    Ref<SceneObject> gameObject() const override { return sceneObject(); }
    void SetCharArray(std::u16string_view chars) override;

    /// Empty entries are skipped.
    std::vector<Ref<UICustomText>> m_TotatlTexts;
};

} // namespace orrin
