/*
 * Reports a changed texture as a change of material only, since this class leaves the mesh to its
 * base.
 */
#include "engine/canvas/graphics/RawImage.h"

#include "engine/gfx/resources/Texture.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>().Field("texture", &RawImage::m_Texture);
}

void RawImage::SetTexture(AssetRef<Texture> texture) {
    if (m_Texture != texture) {
        m_Texture = std::move(texture);
        SetMaterialDirty();
    }
}

void RawImage::SetNativeSize() {
    if (m_Texture) {
        // The size is taken over one for one: a 256 by 128 texture gives 256 by 128 units.
        SetFixedSize(float2(m_Texture->size()));
    }
}

} // namespace orrin::engine
