#pragma once

#include <string_view>

namespace orrin {

/// A component that takes part in the showing of the form above it. On each scene object only the first one counts.
class IUIFormObject {
public:
    /// The form is about to show, and is still inactive: this component may not have woken yet.
    virtual void BeginPreShow() {}
    /// The form's canvas has been given this sorting.
    virtual void SetLayer(std::string_view /*layerName*/, int /*sortingOrder*/) {}
    /// Asked every frame after `BeginPreShow`; the form shows once all its parts say yes.
    virtual bool IsPreShowReadly() { return true; }
    /// The form begins to close.
    virtual void OnUIHide() {}
    /// The form has been shown and announced.
    virtual void OnUIShow() {}
    /// The form's instance goes into the cache, or is given up. It may come more than once.
    virtual void OnUIRelease() {}

protected:
    ~IUIFormObject() = default;
};

} // namespace orrin
