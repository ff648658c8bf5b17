/*
 * Opens a window, a full-screen form and a guide from buttons, and keeps a rich text and a typed
 * line in the current language. The typed line runs in a loop driven by OnUpdate: type, pause,
 * type again. A language change cuts into that loop through OnLanguageChanged.
 */
#include "pages/UIStoryForm.h"

#include "engine/base/time/Clock.h"
#include "engine/canvas/ScreenPoints.h"
#include "game/Tables.h"
#include "ui/forms/UIFrameWork.h"
#include "ui/masks/UIGuideMask.h"
#include "ui/text/TypeWriter.h"
#include "ui/text/UIAdvanceText.h"
#include "ui/widgets/UIGraphicButton.h"

namespace orrin::sample {
namespace {

constexpr float k_SecondsPerCharacter = 0.04f;
constexpr float k_ReadingSeconds = 4;

/// A window. The blur behind it and its two animations are all in its template.
class UIRewardForm final : public Form<UIRewardForm> {
    void OnAwake() override {
        Part<UIGraphicButton>("Translate")->onClick = Tables::ToggleLanguage;
        Part<UIGraphicButton>("Collect")->onClick = [this] { Close(); };
    }
};

/// A full-screen form.
class UIVictoryForm final : public Form<UIVictoryForm> {};

/// Closes in on a point of the screen, and leaves once its veil has faded.
class UIGuideForm final : public Form<UIGuideForm, float2> {
    void OnAwake() override {
        const Ref<UIGuideMask> veil = Part<UIGuideMask>("Veil");
        veil->Play({m_OpenArgs, 0});
        // Covers the closing in and then the fade: 1 second and 0.5 make 1.5 before the form
        // closes itself.
        m_SecondsLeft = veil->time + veil->fadeTime;
    }

    void OnUpdate() override {
        m_SecondsLeft -= Clock::frame().deltaTime;
        if (m_SecondsLeft <= 0) {
            Close();
        }
    }

    float m_SecondsLeft = 0;
};

} // namespace

void UIStoryForm::OnAwake() {
    Part<UIGraphicButton>("OpenWindow")->onClick = [] { UIRewardForm::Instance().Open(); };
    Part<UIGraphicButton>("OpenFullScreen")->onClick = [] { UIVictoryForm::Instance().Open(); };
    Part<UIGraphicButton>("Language")->onClick = Tables::ToggleLanguage;
    Part<UIGraphicButton>("Guide")->onClick = [this] { PointAt("OpenWindow"); };
    // The link's own text is ignored, so every link opens the same window.
    Part<UIAdvanceText>("RichText")->HrefClick.Add([](const std::string&) { UIRewardForm::Instance().Open(); });
    m_Listener = LanguageController::Instance().AddLanguageChangeListener(*this);
    // Called by hand once, to set the first texts without waiting for a change of language.
    OnLanguageChanged();
}

void UIStoryForm::OnUpdate() {
    const Ref<TypeWriter> writer = Part<TypeWriter>("Typed");
    if (writer->IsTyping()) {
        return;
    }
    m_Pause -= Clock::frame().deltaTime;
    if (m_Pause <= 0) {
        // Set as typing starts, but counted down only after it has ended. A line of 50 characters
        // takes about 50 * 0.04 = 2 seconds, and then stays for 4.
        m_Pause = k_ReadingSeconds;
        writer->StartTypeWriter(Tables::TextOf("Forms_Typed"), nullptr, k_SecondsPerCharacter);
    }
}

void UIStoryForm::OnLanguageChanged() {
    Part<UIAdvanceText>("RichText")->SetText(Tables::TextOf("Forms_Rich"));
    if (const Ref<TypeWriter> writer = Part<TypeWriter>("Typed"); writer->IsTyping()) {
        writer->KillCurrentDialogue();
    }
    // With the old line stopped and no pause left, the next OnUpdate types the line in the new
    // language. The same zero starts the first line after the form opens.
    m_Pause = 0;
}

void UIStoryForm::PointAt(std::string_view button) const {
    const float3 middle = Part<Component>(button)->transform()->position();
    // The guide takes a point on the screen, so the button's world position goes through the
    // camera that draws the forms.
    UIGuideForm::Instance().Open(ScreenPoints::FromWorld(middle, UIFrameWork::Instance().uiCamera));
}

} // namespace orrin::sample
