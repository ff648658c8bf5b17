/*
 * Drives the progress bar, labels and buttons of a loading form, which Bind has to find before the
 * other calls can reach a widget. A progress call ends the fill in progress, then either sets the
 * bar at once or starts a tween from where the bar stands; the tween's steps move the bar, write
 * the percentage and call back when it is full. The derived class chooses between the two through
 * JumpsTo, and hears through OnUserKnown that LoadVersion found a user id.
 */
#include "startup/screens/LoadingScreen.h"

#include "core/logging/LOG.h"
#include "engine/anim/Tweens.h"
#include "engine/base/strings/Format.h"
#include "platform/SDKManager.h"
#include "startup/screens/HotFixTexts.h"
#include "startup/versions/VersionMgr.h"
#include "ui/widgets/UIProgressTiled.h"

namespace orrin {
namespace {

enum Widget { Bar, Background, Percent, Tip, GameTip, Version, ServiceButton, ServiceText, AccountButton, AccountText };

constexpr float k_FillSeconds = 0.35f;
constexpr float k_FullPercent = 100;

} // namespace

void LoadingScreen::Bind() {
    m_Form = PreGameForm("UILoadingForm");
    EnableProgressBar(true);
    for (const Widget label : {Percent, Tip, GameTip}) {
        m_Form.SetText(label, "");
    }
    SetBar(0);
    m_Form.SetAction(ServiceButton, OnClickService);
    m_Form.SetText(ServiceText, PreGameText("ContactService"));
    m_Form.SetAction(AccountButton, OnClickAccount);
    m_Form.SetText(AccountText, PreGameText("SwitchAccount"));
}

void LoadingScreen::ShowButtons(bool shown) {
    m_Form.SetShown(ServiceButton, shown);
    m_Form.SetShown(AccountButton, shown);
}

void LoadingScreen::SetEnable(bool enabled) {
    m_Form.SetShown(enabled);
}

void LoadingScreen::EnableProgressBar(bool enabled) {
    m_Form.SetShown(Bar, enabled);
}

void LoadingScreen::SetTip(const std::string& text) {
    m_Form.SetText(Tip, text);
}

void LoadingScreen::SetBar(float value) {
    if (const Ref<UIProgressTiled> bar = m_Form.Get<UIProgressTiled>(Bar)) {
        bar->SetValue(value);
    }
}

void LoadingScreen::SetProgress(float value, std::function<void()> callback) {
    if (value < 0) {
        LOG::WARN(Format("Progress Value Error: {0}", value));
    }
    // Comes before the bar is read: an old tween left running would go on writing the same bar as
    // the new one.
    Stop();
    value = Clamp01(value);
    const Ref<UIProgressTiled> bar = m_Form.Get<UIProgressTiled>(Bar);
    const float target = bar ? bar->value() : 0;
    // `target` is where the bar stands now, and `value` is where it should go. A bar at 0.6 that
    // is asked for 0.4 jumps back in both controllers; they differ only when the two are equal.
    if (JumpsTo(value, target)) {
        SetBar(value);
        return;
    }
    auto step = [this, callback = std::move(callback)](float shown) mutable {
        SetBar(shown);
        // Rounded up, so 0.421 shows as 43% and 0.995 already as 100%. The callback therefore goes
        // by the bar's value and not by the label.
        m_Form.SetText(Percent, Format("{0}%", CeilToInt(shown * k_FullPercent)));
        if (shown >= 1 && callback) {
            // Emptied before it runs, so that another step at 1 cannot call it again.
            std::exchange(callback, nullptr)();
        }
    };
    tweener = Tweens::Between(target, value, k_FillSeconds, step).SetEase(Ease::Linear);
}

void LoadingScreen::Stop() {
    tweener.Kill();
}

void LoadingScreen::LoadVersion() {
    std::string line = "  Version " + VersionMgr::GetCurVersion();
    if (const std::string revision = SDKManager::Instance().GetSvnRevision(); !revision.empty()) {
        line += "   Resource " + revision;
    }
    if (const std::string userId = SDKManager::Instance().GetSDKUserId().value_or(""); !userId.empty()) {
        OnUserKnown();
        // The two spaces that `line` begins with keep the id apart from the version, as in "ID 42
        // Version 1.0".
        line.insert(0, "ID " + userId);
    }
    m_Form.SetText(Version, line);
}

void LoadingScreen::OnClickService() {
    if (const auto wrapper = SDKManager::Instance().CurSDKWrapper()) {
        wrapper->ShowCustomerServicePanel();
    }
}

void LoadingScreen::OnClickAccount() {
    if (const auto wrapper = SDKManager::Instance().CurSDKWrapper()) {
        wrapper->ShowSwitchAccountPanel();
    }
}

} // namespace orrin
