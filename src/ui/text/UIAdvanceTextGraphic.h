#pragma once

#include <optional>

#include "engine/canvas/graphics/Graphic.h"
#include "ui/text/EntryPool.h"
#include "ui/text/TextGraphicSpriteAtlas.h"

namespace orrin {

class UIAdvanceText;

/// One picture of a `UIAdvanceText`.
struct InlineSpriteData {
    /// The side of the square that is drawn.
    int Size() const { return size != 0 ? size : Deref(info).size.x; }

    bool isActive = false;
    /// Where its placeholder's tag begins in the rewritten text, in 16-bit units.
    int index = 0;
    /// The placeholder's top left corner, in the text's space; none while that is cut off.
    std::optional<float2> vertexPosition;
    int size = 0;
    std::shared_ptr<const TextGraphicSpriteAtlas::SpriteDataInfo> info;
};

/// Draws the pictures of a `UIAdvanceText`, which makes it and tells it where they go.
class UIAdvanceTextGraphic : public Graphic, public EntryPool<InlineSpriteData> {
public:
    using SpriteData = InlineSpriteData;

    static void Describe(TypeBuilder<UIAdvanceTextGraphic>& type);

    /// Takes over the first one at or below the text, or makes the child "Graphic".
    static Ref<UIAdvanceTextGraphic> Create(UIAdvanceText& uiAdvanceText);

    /// Makes it cover the text.
    void RefreshRectTrans();
    /// Has the first `count` entries drawn from the next frame on; 0 stands for all active ones.
    void RefreshActives(int count);

    std::span<SpriteData> Sprites() { return m_Pool; }

    AssetRef<Texture> mainTexture() const override;

private:
    void OnFrame() override;
    void PopulateMesh(VertexHelper& mesh) override;

    Ref<UIAdvanceText> m_UIAdvanceText;
    int m_RefreshCount = 0;
    bool m_Refresh = false;
};

} // namespace orrin
