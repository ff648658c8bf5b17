#pragma once

#include <functional>
#include <string>

#include "ui/forms/UIItem.h"

namespace orrin {

/// A form of the start scene, whose widgets are known by their places in its component list. A form or a widget that is
/// missing, or is of another kind, is passed over.
class PreGameForm {
public:
    PreGameForm() = default;
    /// By name or path, shown or not.
    explicit PreGameForm(std::string_view path);

    explicit operator bool() const { return static_cast<bool>(m_Object); }

    Ref<SceneObject> object() const { return m_Object; }

    template <class T>
    Ref<T> Get(int widget) const {
        return m_Widgets ? m_Widgets->GetComponent<T>(widget) : nullptr;
    }

    void SetShown(bool shown) const;
    void SetShown(int widget, bool shown) const;
    void SetText(int label, const std::string& text) const;
    void SetAction(int button, std::function<void()> action) const;
    /// The action and the label below the button.
    void SetButton(int button, const std::string& text, std::function<void()> action) const;

private:
    Ref<SceneObject> m_Object;
    Ref<UIItem> m_Widgets;
};

} // namespace orrin
