#pragma once

#include "engine/canvas/graphics/MeshModifier.h"

namespace orrin::engine {
class Image;
}

namespace orrin {

/// Fills the second UV set of the image on its object from the first.
class UIImageEffect : public MeshModifier {
public:
    static void Describe(TypeBuilder<UIImageEffect>& type);

    void ModifyMesh(VertexHelper& mesh) override;

private:
    Ref<Image> img;
};

} // namespace orrin
