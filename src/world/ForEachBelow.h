#pragma once

#include "engine/scene/Transform.h"

namespace orrin {

/// Visits the first `T` of the object and of each descendant, active or not, parents before their children.
template <class T, class Action>
void ForEachBelow(Ref<Transform> root, const Action& action) {
    if (const Ref<T> component = root->GetComponent<T>()) {
        action(*component);
    }
    for (int i = 0; i < root->childCount(); ++i) {
        ForEachBelow<T>(root->GetChild(i), action);
    }
}

} // namespace orrin
