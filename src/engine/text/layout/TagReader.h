#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/text/TextSpriteAsset.h"
#include "engine/text/layout/TextSettings.h"

namespace orrin::engine {

/// Follows the tags of one text from its start, and knows what they make of the next character.
class TagReader {
public:
    struct Tag {
        /// In 16-bit units, with its angle brackets.
        size_t length = 0;
        /// The side of the empty square that a quad tag stands for.
        std::optional<float> quadSize;
        /// The picture that a sprite tag stands for.
        AssetRef<TextSpriteAsset> spriteAsset;
        const TextSpriteAsset::Entry* sprite = nullptr;
    };

    explicit TagReader(TextStyle style) : m_Style(std::move(style)) {}

    /// Applies the tag that `text` begins with. None when it begins with no valid one.
    std::optional<Tag> Read(std::u16string_view text);

    float fontSize() const { return m_Sizes.top().value_or(m_Style.fontSize); }
    std::optional<Color32> color() const { return m_Colors.top(); }
    bool isBold() const { return m_BoldDepth > 0 || HasStyle(FontStyle::Bold); }
    bool isItalic() const { return m_ItalicDepth > 0 || HasStyle(FontStyle::Italic); }

private:
    /// The values of the open tags of one kind.
    template <class T>
    class Stack {
    public:
        std::optional<T> top() const { return m_Depth > 0 ? std::optional(m_Values[m_Depth - 1]) : std::nullopt; }

        /// A text that never closes its tags fills the stack; from there on the newest takes the top place.
        bool Push(std::optional<T> value) {
            if (value) {
                m_Depth = Min(m_Depth + 1, m_Values.size());
                m_Values[m_Depth - 1] = *value;
            }
            return value.has_value();
        }

        bool Pop() { return m_Depth > 0 && m_Depth-- > 0; }

    private:
        std::array<T, 16> m_Values{};
        size_t m_Depth = 0;
    };

    bool HasStyle(FontStyle style) const {
        return m_Style.fontStyle == style || m_Style.fontStyle == FontStyle::BoldAndItalic;
    }

    bool Open(std::string_view body, Tag& tag);
    bool Close(std::string_view name);
    std::optional<float> ParseSize(std::string_view text) const;
    bool FindSprite(std::string_view body, Tag& tag) const;

    TextStyle m_Style;
    Stack<float> m_Sizes;
    Stack<Color32> m_Colors;
    int m_BoldDepth = 0;
    int m_ItalicDepth = 0;
};

} // namespace orrin::engine
