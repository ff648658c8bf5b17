#pragma once

#include "ui/forms/UIItem.h"

namespace orrin {

namespace engine {
class Camera;
}

/// A 3D backdrop behind a form. While any is enabled, a backdrop's camera draws in place of the world's.
class UIBackground3D : public UIItem {
public:
    static void Describe(TypeBuilder<UIBackground3D>& type);

    /// When empty, the first one at or below this object is taken.
    Ref<Camera> m_Camera;

private:
    void OnWake() override;
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;

    static inline int totalUsedCount = 0;
};

} // namespace orrin
