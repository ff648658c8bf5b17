/*
 * Shows two texts in turn without end: one fades in, stays, fades out, and the other takes its
 * place. `OnFrame` does nothing until `StartPingPang` has fetched the text component and set the
 * first phase. From then on each frame adds to `timer`, lets `Advance` work out the phase's share
 * and writes the colour back.
 */
#include "ui/text/TextAlphaPingPang.h"

#include "core/app/OrrinTime.h"
#include "engine/scene/types/Describe.h"
#include "ui/text/UICustomText.h"

namespace orrin {

void TextAlphaPingPang::Describe(TypeBuilder<TextAlphaPingPang>& type) {
    type.Base<Component>()
        .Field("fadeInDuration", &TextAlphaPingPang::fadeInDuration)
        .Field("fadeOutDuration", &TextAlphaPingPang::fadeOutDuration)
        .Field("stayDuration", &TextAlphaPingPang::stayDuration);
}

void TextAlphaPingPang::StartPingPang(std::string mainKey, std::string secondaryKey) {
    MainText = std::move(mainKey);
    SecondaryText = std::move(secondaryKey);
    m_FadeState = FadeState::FadeIn;
    timer = 0;
    m_FontText = GetComponent<UICustomText>();
    // Just the alpha of this copy changes later. As `OnFrame` writes the whole colour, one set on
    // the text meanwhile is overwritten.
    m_TextColor = m_FontText->color();
    Show(PingPangShowType::Main);
    active = true;
}

void TextAlphaPingPang::UpdateMainText(std::string textKey) {
    MainText = std::move(textKey);
    // A text that is not on show just keeps its new key until the next swap. The fade runs on
    // either way.
    if (m_CurPingPangShow == PingPangShowType::Main) {
        Show(PingPangShowType::Main);
    }
}

void TextAlphaPingPang::UpdateSecondText(std::string textKey) {
    SecondaryText = std::move(textKey);
    if (m_CurPingPangShow == PingPangShowType::Secondary) {
        Show(PingPangShowType::Secondary);
    }
}

void TextAlphaPingPang::OnFrame() {
    if (!active) {
        return;
    }
    timer += OrrinTime::deltaTime;
    switch (m_FadeState) {
        case FadeState::FadeIn:
            m_TextColor.a = Advance(fadeInDuration, FadeState::Stay);
            break;
        case FadeState::Stay:
            // The share is not needed: alpha is still the 1 that the end of the fade-in left.
            Advance(stayDuration, FadeState::FadeOut);
            break;
        case FadeState::FadeOut:
            // With a duration of 2, a timer of 0.5 gives an alpha of 0.75.
            m_TextColor.a = 1 - Advance(fadeOutDuration, FadeState::FadeIn);
            // True just in the frame that ends the fade-out. Alpha is 0 then, so the swap is not
            // seen.
            if (m_FadeState == FadeState::FadeIn) {
                using enum PingPangShowType;
                Show(m_CurPingPangShow == Main ? Secondary : Main);
            }
            break;
    }
    m_FontText->SetColor(m_TextColor);
}

void TextAlphaPingPang::Show(PingPangShowType which) {
    m_CurPingPangShow = which;
    m_FontText->SetLocalizedText(which == PingPangShowType::Main ? MainText : SecondaryText);
}

float TextAlphaPingPang::Advance(float duration, FadeState next) {
    // A duration of 0 fails this test, so nothing is divided by it and the phase ends at once with
    // a full share.
    if (timer < duration) {
        return timer / duration;
    }
    timer = 0;
    m_FadeState = next;
    return 1;
}

} // namespace orrin
