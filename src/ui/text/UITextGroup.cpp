/*
 * Stands in for a single text object: characters written to it go on to the labels in list order,
 * each through its own `SetCharArray`.
 */
#include "ui/text/UITextGroup.h"

#include "engine/scene/types/Describe.h"
#include "ui/text/UICustomText.h"

namespace orrin {

void UITextGroup::Describe(TypeBuilder<UITextGroup>& type) {
    type.Base<Component>().Field("m_TotatlTexts", &UITextGroup::m_TotatlTexts);
}

void UITextGroup::SetCharArray(std::u16string_view chars) {
    for (const Ref<UICustomText> label : m_TotatlTexts) {
        if (label) {
            label->SetCharArray(chars);
        }
    }
}

} // namespace orrin
