#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace orrin {

/// Catches pointers over its rectangle and draws nothing.
class UIEmptyRaycast : public Graphic {
public:
    static void Describe(TypeBuilder<UIEmptyRaycast>& type);

protected:
    void PopulateMesh(VertexHelper&) override {}
};

} // namespace orrin
