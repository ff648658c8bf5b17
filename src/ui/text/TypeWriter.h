#pragma once

#include <functional>

#include "engine/canvas/graphics/MeshModifier.h"

namespace orrin::engine {
class BasicText;
class DistanceFieldText;
} // namespace orrin::engine

namespace orrin {

/// Reveals the text on its object one character after another, each fading in over five frames.
///
///     writer->StartTypeWriter(line, [this] { ShowArrow(); }, 0.05f);
class TypeWriter : public MeshModifier {
public:
    enum class WriterState { Stop, Start, Typing, Completed };

    static void Describe(TypeBuilder<TypeWriter>& type);

    /// True until the completion has been reported.
    bool IsTyping() const { return state != WriterState::Stop; }

    void SetText(std::string_view text);
    /// `interval` is the seconds between two characters; no frame reveals more than one. While it is typing, only an
    /// empty text has an effect, and that merely clears the label.
    void StartTypeWriter(std::string_view text, std::function<void()> onWriteEnd, float interval);

    /// Shows the whole text, and reports the completion in the next frame. Throws before the first start.
    void QuickEndTyping();
    /// The same without the callback.
    void KillCurrentDialogue();
    /// Calls the callback, which stays stored.
    void OnComplete();

    void ModifyMesh(VertexHelper& mesh) override;

private:
    void OnWake() override;
    void OnFrame() override;

    void RevealNext();
    void FadeInRevealed();

    /// How many characters are revealed, and the first of them that is not opaque yet.
    size_t textIndex = 0;
    size_t alphaIndex = 0;
    /// An interval in seconds, despite its name.
    float charsPerSecond = 0.1f;
    std::function<void()> OnWriteEnd;
    /// Seconds since the last character was revealed.
    float timerReset = 0;
    WriterState state = WriterState::Stop;
    Ref<BasicText> fontText;
    Ref<DistanceFieldText> sdfText;
    /// One for each 16-bit unit of the text. Entry i goes to quad i.
    std::vector<float> textAlphaArray;
};

} // namespace orrin
