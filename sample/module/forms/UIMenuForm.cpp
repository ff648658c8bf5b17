/*
 * Runs the main menu: a greeting that follows the server link, a button for the downloadable pack,
 * a switch of language and a pool of cards for the destinations. Buttons and link handlers are
 * attached once on waking. Texts that depend on the language are set together by `ShowTexts`,
 * while the pack's label is refreshed on each update.
 */
#include "forms/UIMenuForm.h"

#include "Edition.h"
#include "core/app/Core.h"
#include "forms/Destinations.h"
#include "game/Tables.h"
#include "startup/download/DLCManager.h"
#include "startup/versions/VersionMgr.h"
#include "ui/forms/UIItemPool.h"
#include "ui/images/UIImage.h"
#include "ui/text/UICustomText.h"
#include "ui/widgets/UIGraphicButton.h"

namespace orrin::sample {
namespace {

constexpr const char* k_Pack = "Extras";

Ref<UICustomText> LabelOf(Ref<UIGraphicButton> button) {
    return button->GetComponentBelow<UICustomText>();
}

void DownloadPack() {
    // Starts only from a stop, so further presses during or after the download do nothing.
    if (DLCManager::Instance().GetStatusByDLCName(k_Pack) == DLCManager::DownloadStatus::stop) {
        DLCManager::Instance().DownloadByDLCName(k_Pack);
    }
}

} // namespace

void UIMenuForm::OnAwake() {
    Part<UIGraphicButton>("Language")->onClick = [this] { ToggleLanguage(); };
    Part<UIGraphicButton>("SignIn")->onClick = [] { Core::SetCurStep(CoreType::SDK); };
    Part<UIGraphicButton>("Pack")->onClick = DownloadPack;
    ListenToServer();
}

void UIMenuForm::OnUpdate() {
    const Ref<UICustomText> label = LabelOf(Part<UIGraphicButton>("Pack"));
    const DLCManager& packs = DLCManager::Instance();
    // Asks for the state anew each time, so the label follows the download without an event.
    switch (packs.GetStatusByDLCName(k_Pack)) {
        case DLCManager::DownloadStatus::stop:
            return label->SetLocalizedText("Menu_Pack");
        case DLCManager::DownloadStatus::downloading:
            // The progress is a fraction, shown in percent: 0.42 becomes 42.
            return ITextObjectExtension::SetTextFormat(label, "Menu_PackProgress",
                                                       ToInt(100 * packs.GetDownloadProgressByDLCName(k_Pack)));
        case DLCManager::DownloadStatus::downloaded:
            return label->SetLocalizedText("Menu_PackDone");
    }
}

void UIMenuForm::ListenToServer() const {
    const Ref<UICustomText> greeting = Part<UICustomText>("Greeting");
    // Set before the handlers are added, so that it can't overwrite what they show.
    greeting->SetLocalizedText("Menu_Connecting");
    // The handlers hold the label itself rather than the form.
    m_OpenArgs->onLost.Add([greeting] { greeting->SetLocalizedText("Menu_Offline"); });
    m_OpenArgs->onAnswer.Add([greeting](Message message, const std::string& text) {
        // Other answers pass through the same event and must leave the greeting alone.
        if (message == Message::Hello) {
            greeting->SetText(text);
        }
    });
}

void UIMenuForm::ToggleLanguage() const {
    Tables::ToggleLanguage();
    // Sets the texts again in the new language. The pack's label is not among them, since the next
    // update sets it.
    ShowTexts();
}

void UIMenuForm::ShowTexts() const {
    LabelOf(Part<UIGraphicButton>("Language"))->SetLocalizedText("Menu_Language");
    LabelOf(Part<UIGraphicButton>("SignIn"))->SetLocalizedText("Menu_SignIn");
    ITextObjectExtension::SetTextFormat(Part<UICustomText>("Version"), "Menu_Version", VersionMgr::GetCurVersion(),
                                        Edition());
    ShowCards();
}

void UIMenuForm::ShowCards() const {
    const Ref<UIItemPool> cards = Part<UIItemPool>("Cards");
    // Empties the pool first, or each change of language would add the cards once more.
    cards->RemoveAll();
    for (const Destination& destination : ListDestinations(m_OpenArgs)) {
        const auto card = cards->CreateComponentFromPool<UIItem>();
        card->sceneObject()->SetName(destination.name);
        card->GetComponent<UIGraphicButton>(0)->onClick = destination.open;
        // Names a sprite within the atlas, such as "Atlas/Common[House]".
        card->GetComponent<UIImage>("Icon")->SetSprite("Atlas/Common[" + destination.icon + "]");
        card->GetComponent<UICustomText>("Text")->SetLocalizedText(destination.name);
        card->GetComponent<UICustomText>("About")->SetLocalizedText(destination.name + "_About");
    }
}

} // namespace orrin::sample
