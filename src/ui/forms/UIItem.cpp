/*
 * Looks up entries of a serialized table by position or by their object's name, answering null
 * when the position lies past the end or no name matches.
 */
#include "ui/forms/UIItem.h"

#include "engine/scene/types/Describe.h"

namespace orrin {

void UIItem::Describe(TypeBuilder<UIItem>& type) {
    type.Field("components", &UIItem::components);
}

Ref<SceneElement> UIItem::GetComponent(int index) const {
    return index < GetComponentCount() ? At(components, index) : nullptr;
}

Ref<SceneElement> UIItem::GetComponent(std::string_view objectName) const {
    for (const Ref<SceneElement> entry : components) {
        if (entry->name() == objectName) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace orrin
