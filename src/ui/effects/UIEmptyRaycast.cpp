/*
 * Registers the type as a `Graphic` without fields of its own.
 */
#include "ui/effects/UIEmptyRaycast.h"

#include "engine/scene/types/Describe.h"

namespace orrin {

void UIEmptyRaycast::Describe(TypeBuilder<UIEmptyRaycast>& type) {
    type.Base<Graphic>();
}

} // namespace orrin
