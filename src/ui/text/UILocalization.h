#pragma once

#include "core/settings/LanguageController.h"
#include "engine/scene/Component.h"
#include "ui/text/IUITextObject.h"

namespace orrin {

/// Keeps the text of a fixed key in the first `IUITextObject` of its object, through every change of language.
class UILocalization : public Component, public ILanguageChange {
public:
    static void Describe(TypeBuilder<UILocalization>& type);

    void SetText();
    void OnLanguageChanged() override { SetText(); }

    /// If it is empty when the component wakes, the component never does anything.
    std::string mTextID;

private:
    void OnWake() override;
    void OnStart() override { SetText(); }
    void OnDestroying() override;

    Ref<IUITextObject> m_Text;
    NonSequenceSetId m_CacheId;
};

} // namespace orrin
