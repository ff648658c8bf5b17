/*
 * Keeps the chosen language, stores it in the preferences and tells listeners when it has changed.
 * The news comes in two steps: `SetLanguage` only raises a flag, and `OnSchemaReady` lowers it and
 * calls the listeners, so that they find the new texts loaded.
 */
#include "core/settings/LanguageController.h"

#include "core/app/AppConst.h"
#include "core/io/PrefsUtil.h"
#include "core/logging/LOG.h"
#include "engine/base/Names.h"

namespace orrin {

ILanguageChange::~ILanguageChange() {
    if (m_RegistrationCount > 0) {
        LanguageController::Instance().RemoveEveryRegistration(*this);
    }
}

SystemLanguage LanguageController::GetLanguage() const {
    if (!m_Inited) {
        LOG::ERROR("未设置语言初始值！");
        return SystemLanguage::English;
    }
    return m_Language;
}

// Two changes before the next `OnSchemaReady` lead to one round of calls, since the flag holds no
// count.
void LanguageController::SetLanguage(SystemLanguage language) {
    if (language != m_Language) {
        m_Language = language;
        m_LanguageChanged = true;
        StoreLanguage();
    }
}

NonSequenceSetId LanguageController::AddLanguageChangeListener(ILanguageChange& listener) {
    ++listener.m_RegistrationCount;
    return m_LanguageChangeListeners.Add(&listener);
}

void LanguageController::RemoveLanguageChangeListener(NonSequenceSetId id) {
    // The count falls only when the id was found, so removing the same id twice does not lower it
    // twice.
    if (ILanguageChange* listener = nullptr; m_LanguageChangeListeners.Remove(id, listener)) {
        --listener->m_RegistrationCount;
    }
}

void LanguageController::OnSchemaReady(uint32_t /*eventId*/, int64_t /*objectId*/, EventContextBase* /*context*/) {
    // The flag is lowered before the calls, so a listener that sets yet another language raises it
    // again for the next round.
    if (std::exchange(m_LanguageChanged, false)) {
        for (const auto& [id, listener] : m_LanguageChangeListeners) {
            listener->OnLanguageChanged();
        }
    }
}

void LanguageController::OnCreate() {
    m_Inited = true;
    m_LanguageChangeListeners.Clear();
    if (PrefsUtil::HasPrefsKey(AppConst::languageKey)) {
        m_Language = SystemLanguage{PrefsUtil::GetPrefsInt(AppConst::languageKey, static_cast<int32_t>(m_Language))};
        LOG::INFO("InitLanguageFromPrefs:" + EnumName(m_Language));
    } else {
        m_Language = Application::device().language;
        // Storing the device's language fixes the choice: later launches read it back, even if the
        // device's setting has changed since.
        StoreLanguage();
        LOG::INFO("InitLanguageFromSystem:" + EnumName(m_Language));
    }
    LOG::INFO("InitLanguage:" + EnumName(m_Language));
}

void LanguageController::StoreLanguage() const {
    PrefsUtil::SetPrefsInt(AppConst::languageKey, static_cast<int32_t>(m_Language));
}

void LanguageController::RemoveEveryRegistration(const ILanguageChange& listener) {
    for (const auto& [id, registered] : m_LanguageChangeListeners) {
        // A listener may have been added more than once, so the search goes on after a hit.
        if (registered == &listener) {
            RemoveLanguageChangeListener(id);
        }
    }
}

} // namespace orrin
