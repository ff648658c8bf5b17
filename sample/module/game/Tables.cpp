/*
 * Answers the framework's requests for texts and records out of the loaded assets. Each asset
 * joins a shared list in Init and leaves it in Uninit, and both then clear the bridges and give
 * them fresh lookup functions. Those functions walk the list at the time of the request.
 */
#include "game/Tables.h"

#include "core/schema/SchemaBridge.h"
#include "core/schema/ScpLanguage.h"
#include "core/settings/LanguageController.h"
#include "engine/scene/types/Describe.h"

namespace orrin::sample {
namespace {

bool IsChinese() {
    return LanguageController::Instance().GetLanguage() == SystemLanguage::ChineseSimplified;
}

} // namespace

void Tables::Describe(TypeBuilder<Tables>& type) {
    type.Field("texts", &Tables::m_Texts)
        .Field("icons", &Tables::m_Icons)
        .Field("models", &Tables::m_Models)
        .Field("bindModels", &Tables::m_BindModels)
        .Field("battleModels", &Tables::m_BattleModels)
        .Field("animations", &Tables::m_Animations)
        .Field("animationSets", &Tables::m_AnimationSets);
}

void Tables::ToggleLanguage() {
    LanguageController::Instance().SetLanguage(IsChinese() ? SystemLanguage::English
                                                           : SystemLanguage::ChineseSimplified);
    // The lookup function holds the text column by value, so it has to be replaced after the
    // language is set and before OnSchemaReady is called.
    ServeTexts();
    LanguageController::Instance().OnSchemaReady();
}

std::string Tables::TextOf(const std::string& key) {
    // A key without a text comes back as itself.
    return SchemaBridge_SKey<ScpLanguage>::Instance().Get(key).Value.Value.value_or(key);
}

void Tables::Init() {
    Loaded().push_back(this);
    ServeAll();
}

void Tables::Uninit() {
    // The pointer goes first, so that no later lookup reaches an asset that is being unloaded.
    std::erase(Loaded(), this);
    ServeAll();
}

std::vector<const Tables*>& Tables::Loaded() {
    static Immortal<std::vector<const Tables*>> loaded;
    return *loaded;
}

void Tables::ServeAll() {
    ServeTexts();
    Serve(&Tables::m_Icons);
    Serve(&Tables::m_Models);
    Serve(&Tables::m_BindModels);
    Serve(&Tables::m_BattleModels);
    Serve(&Tables::m_Animations);
    Serve(&Tables::m_AnimationSets);
}

void Tables::ServeTexts() {
    // Any language other than simplified Chinese gets the English column.
    const size_t column = IsChinese() ? 1 : 0;
    auto& bridge = SchemaBridge_SKey<ScpLanguage>::Instance();
    bridge.Clear();
    bridge.Init([column](const std::string& key, ScpLanguage& text) {
        // The loop doesn't stop at a match, so for a key in several assets the one loaded last
        // wins. In Serve it is the one loaded first.
        for (const Tables* tables : Loaded()) {
            if (const auto found = tables->m_Texts.find(key); found != tables->m_Texts.end()) {
                text.Value = found->second[column];
            }
        }
        return text.Value.has_value();
    });
}

template <class Record>
void Tables::Serve(std::vector<Record> Tables::*table) {
    auto& bridge = SchemaBridge_UKey<Record>::Instance();
    bridge.Clear();
    bridge.Init([table](uint32_t key, Record& record) {
        for (const Tables* tables : Loaded()) {
            if (const auto found = std::ranges::find(tables->*table, key, &Record::KEY);
                found != (tables->*table).end()) {
                record = *found;
                return true;
            }
        }
        return false;
    });
}

} // namespace orrin::sample
