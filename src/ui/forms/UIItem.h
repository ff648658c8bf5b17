#pragma once

#include "engine/scene/SceneObject.h"

namespace orrin {

/// The table of the objects that code needs of a piece of UI. Its order is the contract between template and code:
///
///     { "$type": "UIItem", "components": ["Title#UICustomText", "Icon"] }
///
///     item->GetComponent<UICustomText>(0)->SetText("Bag");
///     item->GetComponent<SceneObject>("Icon")->SetActive(false);
class UIItem : public Component {
public:
    static void Describe(TypeBuilder<UIItem>& type);

    using Component::GetComponent;

    /// Empty beyond the last entry; a negative index throws.
    Ref<SceneElement> GetComponent(int index) const;
    /// The first entry whose object has this name. An empty entry before it throws.
    Ref<SceneElement> GetComponent(std::string_view objectName) const;

    /// The same, but empty when the entry is no `T`.
    template <class T>
    Ref<T> GetComponent(int index) const {
        return GetComponent(index).As<T>();
    }
    template <class T>
    Ref<T> GetComponent(std::string_view objectName) const {
        return GetComponent(objectName).As<T>();
    }

    int GetComponentCount() const { return static_cast<int>(components.size()); }

    std::vector<Ref<SceneElement>> components;
};

} // namespace orrin
