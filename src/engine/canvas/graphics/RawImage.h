/*
 * Gives a graphic a texture of its own by answering mainTexture with it, and leaves the mesh to
 * the base.
 */
#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace orrin::engine {

/// Draws a whole texture over its rectangle.
class RawImage : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    const AssetRef<Texture>& texture() const { return m_Texture; }
    void SetTexture(AssetRef<Texture> texture);

    AssetRef<Texture> mainTexture() const override { return m_Texture; }
    void SetNativeSize() override;

private:
    // While it is empty, so is mainTexture, which leaves the texture to the material.
    AssetRef<Texture> m_Texture;
};

} // namespace orrin::engine
