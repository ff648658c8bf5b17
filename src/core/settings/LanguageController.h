#pragma once

#include "core/app/SingletonObj.h"
#include "core/containers/HeapNonSequenceSet.h"
#include "engine/base/app/Application.h"

namespace orrin {

class EventContextBase;

/// Hears that the texts of another language are ready. Destroying it unregisters it.
class ILanguageChange {
public:
    ILanguageChange() = default;
    ILanguageChange(const ILanguageChange&) = delete;
    ILanguageChange& operator=(const ILanguageChange&) = delete;

    virtual void OnLanguageChanged() = 0;

protected:
    ~ILanguageChange();

private:
    friend class LanguageController;

    /// Spares the destructor its search when the listener has been removed.
    int32_t m_RegistrationCount = 0;
};

/// The player's language: the one stored in the preferences, or at the first launch the device's.
class LanguageController : public SingletonObj<LanguageController> {
public:
    SystemLanguage GetLanguage() const;
    /// Stores the choice. The listeners hear of it only in `OnSchemaReady`.
    void SetLanguage(SystemLanguage language);

    NonSequenceSetId AddLanguageChangeListener(ILanguageChange& listener);
    void RemoveLanguageChangeListener(NonSequenceSetId id);

    /// The module calls this once the records of the current language are loaded. If the language has changed, it tells
    /// the listeners; what one of them throws ends that and reaches the caller.
    void OnSchemaReady(uint32_t eventId = 0, int64_t objectId = 0, EventContextBase* context = nullptr);

private:
    friend class ILanguageChange;

    bool mAutoInit() const override { return true; }
    void OnCreate() override;
    void OnRelease() override {}

    void StoreLanguage() const;
    void RemoveEveryRegistration(const ILanguageChange& listener);

    /// Unlike `Inited()`, it stays set after a release.
    bool m_Inited = false;
    bool m_LanguageChanged = false;
    SystemLanguage m_Language = SystemLanguage::English;
    HeapNonSequenceSet<ILanguageChange*> m_LanguageChangeListeners{k_ListenerCapacity};

    static constexpr int32_t k_ListenerCapacity = 32;
};

} // namespace orrin
