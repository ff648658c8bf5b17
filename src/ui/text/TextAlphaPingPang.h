#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace orrin {

class UICustomText;

/// Lets the `UICustomText` on its object show two localized texts in turn: each fades in, stays and fades out.
class TextAlphaPingPang : public Component {
public:
    enum class FadeState { FadeIn, Stay, FadeOut };
    enum class PingPangShowType { Main, Secondary };

    static void Describe(TypeBuilder<TextAlphaPingPang>& type);

    /// Begins, also during a run, with the main text fading in.
    void StartPingPang(std::string mainKey, std::string secondaryKey);
    /// The label keeps the text and the colour it has.
    void StopPingpang() { active = false; }

    /// These two relabel at once when theirs is the text on show.
    void UpdateMainText(std::string textKey);
    void UpdateSecondText(std::string textKey);

    /// The keys. Writing one here shows at its next turn.
    std::string MainText;
    std::string SecondaryText;

    /// In seconds.
    float fadeInDuration = 0.3f;
    float fadeOutDuration = 0.3f;
    float stayDuration = 3;

private:
    void OnFrame() override;

    void Show(PingPangShowType which);
    /// The share of the present phase that has passed. At 1 it goes on to the next phase.
    float Advance(float duration, FadeState next);

    float timer = 0;
    bool active = false;
    PingPangShowType m_CurPingPangShow = PingPangShowType::Main;
    Ref<UICustomText> m_FontText;
    Color m_TextColor = k_Clear;
    FadeState m_FadeState = FadeState::FadeIn;
};

} // namespace orrin
