#pragma once

#include "engine/gfx/renderers/Renderer.h"
#include "engine/text/layout/TextLayout.h"

namespace orrin::engine {

/// A text in the world, in its object's xy plane and read from -z. It is its own renderer, and `bounds` is current
/// right after any change. Setting a font does not set `sharedMaterial`, which begins as `Font::material`.
class TextMesh : public Renderer {
public:
    static void Describe(TypeBuilder<TextMesh>& type);

    TextMesh();
    ~TextMesh() override;

    const std::string& text() const { return m_Text; }
    void SetText(std::string text) { Change(m_Text, std::move(text)); }

    /// None means the built-in font.
    const AssetRef<Font>& font() const { return m_Font; }
    void SetFont(AssetRef<Font> font) { Change(m_Font, std::move(font)); }
    /// In pixels; 0 means the font's point size.
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int size) { Change(m_FontSize, size); }
    /// How many local units ten pixels take.
    float characterSize() const { return m_CharacterSize; }
    void SetCharacterSize(float size) { Change(m_CharacterSize, size); }
    FontStyle fontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style) { Change(m_FontStyle, style); }
    bool richText() const { return m_RichText; }
    void SetRichText(bool richText) { Change(m_RichText, richText); }

    /// Which point of the text lies at the object's origin.
    Alignment anchor() const { return m_Anchor; }
    void SetAnchor(Alignment anchor) { Change(m_Anchor, anchor); }
    LineAlignment alignment() const { return m_Alignment; }
    void SetAlignment(LineAlignment alignment) { Change(m_Alignment, alignment); }

    /// A linear value, which is drawn as it is.
    Color color() const { return m_Color; }
    void SetColor(Color color) { Change(m_Color, color); }

    /// Around its lines. An empty text is a point.
    Bounds bounds() override;

private:
    Mesh* MeshFor(const Camera& camera) override;
    void DrawMesh(const Mesh& mesh, const Material& material, DrawOptions& options) override;

    void RebuildIfDirty();
    void FillMesh(float scale);

    template <class V>
    void Change(V& field, V value) {
        m_IsDirty |= field != value;
        field = std::move(value);
    }

    std::string m_Text;
    AssetRef<Font> m_Font;
    int m_FontSize = 0;
    float m_CharacterSize = 1;
    FontStyle m_FontStyle = FontStyle::Normal;
    bool m_RichText = true;
    Alignment m_Anchor = Alignment::UpperLeft;
    LineAlignment m_Alignment = LineAlignment::Left;
    Color m_Color = k_White;

    TextLayout m_Layout;
    /// A sub-mesh for each of the layout's sheets.
    AssetRef<Mesh> m_Mesh;
    bool m_IsDirty = true;
};

} // namespace orrin::engine
