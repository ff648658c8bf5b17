#pragma once

#include "engine/text/DistanceFieldText.h"
#include "ui/text/ITextObjectExtension.h"

namespace orrin {

/// The label of the forms. It starts empty, whatever its template says, unless code gave it a text before it woke.
///
///     label->SetLocalizedText("Bag_Title");
///     label->SetText(player.name); // as it stands
///     ITextObjectExtension::SetTextFormat(label, "Bag_Space", used, capacity);
///
/// With `m_AutoScroll`, a text that is too wide runs as an endless marquee. A mask above it has to do the cutting.
class UICustomText : public DistanceFieldText, public IUITextObject {
public:
    /// Between the end of the text and its next run, in local units.
    static constexpr float LOOP_SCROLL_INTERVAL = 150;

    static void Describe(TypeBuilder<UICustomText>& type);

    /// Always empty without `m_NeedGetText`.
    const std::string& text() const override;
    void SetText(std::string_view text) override;
    void SetLocalizedText(TextKey textKey);

    Ref<SceneObject> gameObject() const override { return sceneObject(); }
    /// The marquee runs on if these are the characters it shows already.
    void SetCharArray(std::u16string_view chars) override;

    /// Keeps the template's text, if it is called before the component wakes.
    void MarkSetValue() { m_HasSetValue = true; }

    /// Starts the marquee from the beginning.
    void ResetScroll();
    /// Whether the text is wider than the rectangle.
    bool CanScroll();

    void SetVerticesDirty() override;

    bool m_AutoScroll = false;
    /// In local units per frame, not per second.
    float m_ScrollSpeed = 0.1f;
    bool m_NeedGetText = false;

protected:
    void OnWake() override;
    void PopulateMesh(VertexHelper& mesh) override;

private:
    /// A character of the marquee: where its four vertices are, and the gap before it.
    struct Interval {
        int meshIndex;
        int firstVertex;
        float gap = 0;
    };
    struct Quad;

    void OnFrame() override;

    Quad QuadAt(const Interval& interval);
    void RecordIntervals();
    void Scroll();

    /// Empty until the marquee has seen the present mesh.
    std::vector<Interval> m_Intervals;
    /// The mesh is about to be rebuilt, and the marquee waits for that.
    bool m_TextNeedChange = false;
    bool m_HasSetValue = false;
};

} // namespace orrin
