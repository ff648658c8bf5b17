/*
 * Scrolls a text that is too wide for its rectangle in an endless loop, by moving the character
 * quads of the finished meshes. OnFrame waits until a mesh build has followed the last change,
 * records the quads and the gaps between them, and from the next frame on shifts them left.
 * Whatever marks the vertices dirty pauses this until PopulateMesh has run, which also drops the
 * record.
 */
#include "ui/text/UICustomText.h"

#include <algorithm>

#include "engine/scene/types/Describe.h"

namespace orrin {
namespace {

constexpr int k_QuadSize = 4;

} // namespace

/// The x values of a character's corners.
struct UICustomText::Quad {
    // Writes through the references into the mesh, which is why a const Quad can still be moved.
    void Move(float distance) const {
        for (float* x : {&bottomLeft, &topLeft, &topRight, &bottomRight}) {
            *x += distance;
        }
    }

    float& bottomLeft;
    float& topLeft;
    float& topRight;
    float& bottomRight;
};

void UICustomText::Describe(TypeBuilder<UICustomText>& type) {
    type.Base<DistanceFieldText>()
        .Field("m_AutoScroll", &UICustomText::m_AutoScroll)
        .Field("m_ScrollSpeed", &UICustomText::m_ScrollSpeed)
        .Field("m_NeedGetText", &UICustomText::m_NeedGetText);
}

const std::string& UICustomText::text() const {
    // The result is a reference, so the empty string has to outlive the call.
    static const Immortal<std::string> empty;
    return m_NeedGetText ? DistanceFieldText::text() : *empty;
}

void UICustomText::SetText(std::string_view text) {
    ResetScroll();
    MarkSetValue();
    DistanceFieldText::SetText(text);
}

void UICustomText::SetLocalizedText(TextKey textKey) {
    ResetScroll();
    ITextObjectExtension::SetText(this, textKey);
}

void UICustomText::SetCharArray(std::u16string_view chars) {
    MarkSetValue();
    SetCharacters(chars);
}

void UICustomText::ResetScroll() {
    // The gaps can only be measured on a mesh that has not been moved.
    if (!m_Intervals.empty()) {
        SetVerticesDirty();
    }
}

bool UICustomText::CanScroll() {
    return preferredWidth() > pixelAdjustedRect().width;
}

void UICustomText::SetVerticesDirty() {
    // From here to the next PopulateMesh the meshes are out of date, and OnFrame neither records
    // nor moves them.
    m_TextNeedChange = true;
    DistanceFieldText::SetVerticesDirty();
}

void UICustomText::OnWake() {
    // A text that was given before waking is kept; otherwise the label starts blank.
    if (!m_HasSetValue) {
        SetCharArray({});
    }
    DistanceFieldText::OnWake();
}

void UICustomText::PopulateMesh(VertexHelper& mesh) {
    m_TextNeedChange = false;
    m_Intervals.clear();
    DistanceFieldText::PopulateMesh(mesh);
}

void UICustomText::OnFrame() {
    if (!m_AutoScroll || !CanScroll()) {
        return;
    }
    // Both settings come before the test of the flag, so if they mark the vertices dirty, the
    // rebuild is awaited first.
    SetWordWrap(false);
    SetOverflow(TextOverflow::ScrollRectangle);
    if (m_TextNeedChange) {
        return;
    }
    if (m_Intervals.empty()) {
        RecordIntervals();
    } else if (m_Intervals.size() > 1) {
        Scroll();
    }
}

// The result refers into the mesh's vertices, so use it at once and do not keep it across a
// rebuild.
UICustomText::Quad UICustomText::QuadAt(const Interval& interval) {
    VertexHelper& geometry = mesh(interval.meshIndex).geometry;
    const auto x = [&](int corner) -> float& { return geometry.vertex(interval.firstVertex + corner).position.x; };
    return {x(0), x(1), x(2), x(3)};
}

void UICustomText::RecordIntervals() {
    for (int i = 0; i < meshCount(); ++i) {
        // Takes whole quads only: 12 vertices give the starts 0, 4 and 8, and an empty mesh gives
        // none.
        for (int first = 0; first + k_QuadSize <= mesh(i).geometry.vertexCount(); first += k_QuadSize) {
            m_Intervals.push_back({i, first});
        }
    }
    // Sprites and the glyphs of other font pages are in meshes of their own, but run in the one line.
    if (meshCount() > 1) {
        std::ranges::stable_sort(m_Intervals, {}, [this](const Interval& each) { return QuadAt(each).bottomLeft; });
    }
    for (size_t k = 1; k < m_Intervals.size(); ++k) {
        // A character that begins at 32 after one that ends at 30 has the gap 2. The first has no
        // predecessor; Scroll uses LOOP_SCROLL_INTERVAL for it instead.
        m_Intervals[k].gap = QuadAt(m_Intervals[k]).bottomLeft - QuadAt(m_Intervals[k - 1]).bottomRight;
    }
}

void UICustomText::Scroll() {
    const float leftEdge = pixelAdjustedRect().x;
    for (size_t k = 0; k < m_Intervals.size(); ++k) {
        const Quad quad = QuadAt(m_Intervals[k]);
        if (quad.bottomRight <= leftEdge) {
            // Any but the first follows a character that has made this frame's step already.
            const float newLeft = k == 0 ? QuadAt(m_Intervals.back()).bottomRight + LOOP_SCROLL_INTERVAL
                                         : QuadAt(m_Intervals[k - 1]).bottomRight + m_Intervals[k].gap + m_ScrollSpeed;
            // The speed added to newLeft cancels the step below. With speed 2, gap 3 and a
            // predecessor now ending at 98, the character goes to 103 and then to 101, which is 3
            // behind it. The first character needs no such addition, since the last one has yet to
            // make its step.
            quad.Move(newLeft - quad.bottomLeft);
        }
        quad.Move(-m_ScrollSpeed);
    }
    // Hands over the changed vertices as they are. SetVerticesDirty would have the meshes rebuilt,
    // and the scroll would start over.
    SubmitMeshes();
}

} // namespace orrin
