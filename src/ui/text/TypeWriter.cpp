/*
 * Types a text out by changing vertex alphas; the label holds the whole string from the start.
 * StartTypeWriter enters Start, the next mesh build hides the vertices and enters Typing, and from
 * then on OnFrame raises the alphas that ModifyMesh copies into the quads. Completed lasts until
 * OnFrame turns it into Stop and reports.
 */
#include "ui/text/TypeWriter.h"

#include "core/app/OrrinTime.h"
#include "engine/base/Callback.h"
#include "engine/base/strings/Text.h"
#include "engine/scene/types/Describe.h"
#include "engine/text/BasicText.h"
#include "engine/text/DistanceFieldText.h"

namespace orrin {
namespace {

constexpr float k_AlphaPerFrame = 0.2f;
constexpr size_t k_QuadSize = 4;

} // namespace

void TypeWriter::Describe(TypeBuilder<TypeWriter>& type) {
    type.Base<MeshModifier>().Field("charsPerSecond", &TypeWriter::charsPerSecond);
}

void TypeWriter::SetText(std::string_view text) {
    if (fontText) {
        fontText->SetText(text);
    }
    if (sdfText) {
        sdfText->SetText(text);
    }
}

void TypeWriter::StartTypeWriter(std::string_view text, std::function<void()> onWriteEnd, float interval) {
    if (text.empty()) {
        SetText({});
    } else if (!IsTyping()) {
        charsPerSecond = interval;
        // The text is not empty here, so the array has the last entry that OnFrame reads.
        textAlphaArray.assign(Text::Utf16Length(text), 0);
        SetText(text);
        OnWriteEnd = std::move(onWriteEnd);
        textIndex = alphaIndex = 0;
        timerReset = 0;
        state = WriterState::Start;
        // The mesh build that this causes moves Start on to Typing; until then OnFrame reveals
        // nothing.
        SetVerticesDirty();
    }
}

void TypeWriter::QuickEndTyping() {
    if (textAlphaArray.empty()) {
        throw NullReferenceError("The typewriter has never been started.");
    }
    std::ranges::fill(textAlphaArray, 1.0f);
    SetVerticesDirty();
    state = WriterState::Completed;
}

void TypeWriter::KillCurrentDialogue() {
    // Cleared first, because the Completed state set below makes the next OnFrame call it.
    OnWriteEnd = nullptr;
    QuickEndTyping();
}

void TypeWriter::OnComplete() {
    CallIfSet(OnWriteEnd);
}

void TypeWriter::ModifyMesh(VertexHelper& mesh) {
    const std::span<CanvasVertex> vertices = mesh.vertices();
    if (state == WriterState::Start) {
        for (CanvasVertex& vertex : vertices) {
            vertex.color.a = 0;
        }
        state = WriterState::Typing;
    } else if (IsTyping()) {
        for (size_t i = 0; i < std::min(vertices.size(), textAlphaArray.size() * k_QuadSize); ++i) {
            // Four vertices share an entry: vertices 8 to 11 take textAlphaArray[2].
            vertices[i].color.a = ToColor32(Color{0, 0, 0, textAlphaArray[i / k_QuadSize]}).a;
        }
    }
}

void TypeWriter::OnWake() {
    fontText = GetComponent<BasicText>();
    sdfText = GetComponent<DistanceFieldText>();
    SetText({});
}

void TypeWriter::OnFrame() {
    if (state == WriterState::Typing) {
        RevealNext();
        FadeInRevealed();
        SetVerticesDirty();
        // Characters are revealed in order, so once the last is opaque the others are too.
        if (textAlphaArray.back() >= 1) {
            state = WriterState::Completed;
        }
    }
    if (state == WriterState::Completed) {
        // Set before the report, so IsTyping() is already false while the callback runs.
        state = WriterState::Stop;
        OnComplete();
    }
}

void TypeWriter::RevealNext() {
    if (textIndex < textAlphaArray.size()) {
        timerReset += OrrinTime::deltaTime;
        if (timerReset >= charsPerSecond) {
            // The surplus is dropped: with an interval of 0.05 and frames of 0.03 seconds, a
            // character comes every second frame, at 0.06.
            timerReset = 0;
            ++textIndex;
        }
    }
}

void TypeWriter::FadeInRevealed() {
    for (size_t i = alphaIndex; i < textIndex; ++i) {
        textAlphaArray[i] = Min(textAlphaArray[i] + k_AlphaPerFrame, 1.0f);
        if (textAlphaArray[i] == 1) {
            // At most one character is revealed per frame, so they turn opaque in order and this
            // count is also the index of the first unfinished one.
            ++alphaIndex;
        }
    }
}

} // namespace orrin
