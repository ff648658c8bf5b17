#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "ui/forms/UILayer.h"

namespace orrin {

class FormBase;

namespace IgnoreUIForBack {

/// Whether the form of this name stays out of the history.
bool IsIgnore(std::string_view name);

} // namespace IgnoreUIForBack

/// The forms that are shown, hidden ones included; every list has the oldest first. A form is listed by its own
/// `layerType`, also while it shows on another layer.
class UIStack {
public:
    using Forms = std::vector<FormBase*>;

    void Push(FormBase& form);
    /// Null when the main stack is empty.
    FormBase* Pop();
    void Remove(FormBase& form);
    /// Leaves the main stack alone.
    void RemoveLayerData(FormBase& form);

    /// Moves it to the end of the lists that have it.
    void Top(FormBase& form);
    void TopLayerData(FormBase& form);

    bool IsTop(const FormBase& form) const { return Peek() == &form; }
    /// False for a form whose instance is gone.
    bool Contains(const FormBase& form) const;
    FormBase* Peek() const { return stack.empty() ? nullptr : stack.back(); }
    int Count() const { return static_cast<int>(stack.size()); }

    /// By `UILayer`.
    const std::array<Forms, k_UILayerCount>& activeUIData() const { return m_ActiveUIData; }

    /// The main stack: all but the standalone forms.
    Forms stack;
    /// The history for the game's back key: all but those of `IgnoreUIForBack`.
    Forms fullStack;

private:
    std::array<Forms, k_UILayerCount> m_ActiveUIData;
};

} // namespace orrin
