/*
 * Reads a JSON resource with one table of texts per language at creation, and answers lookups by
 * key from it. The language is asked for at each lookup, so a change of language counts from the
 * next call on. A resource that is missing, empty or malformed is logged and leaves the container
 * empty; lookups then give back their keys, and start-up goes on.
 */
#include "startup/screens/HotFixTexts.h"

#include "core/logging/LOG.h"
#include "core/settings/LanguageController.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/types/JsonMapper.h"

namespace orrin {
namespace {

constexpr const char* k_ResourceName = "HotFixTexts";

const std::optional<TextContainer::Texts>& TextsOf(const TextContainer& table, SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return table.Text_CN;
        case SystemLanguage::ChineseTraditional:
            return table.Text_TW;
        case SystemLanguage::Japanese:
            return table.Text_JP;
        case SystemLanguage::Korean:
            return table.Text_KR;
        // Any other language gets the English table, which may itself be absent from the file.
        default:
            return table.Text_EN;
    }
}

/// Whether "LoadingTips_([0-9]{1,2})" matches anywhere, for which the first digit is enough.
bool IsLoadingTip(std::string_view key) {
    constexpr std::string_view prefix = "LoadingTips_";
    // Each pass cuts the key behind the prefix it found, so that a prefix without a digit does not
    // end the search. "LoadingTips_xLoadingTips_7" leaves "xLoadingTips_7", then "7", which
    // matches.
    for (size_t at = key.find(prefix); at != key.npos; at = key.find(prefix)) {
        key.remove_prefix(at + prefix.size());
        if (key.find_first_of("0123456789") == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

void TextContainer::Describe(TypeBuilder<TextContainer>& type) {
    type.Field("Text_CN", &TextContainer::Text_CN)
        .Field("Text_TW", &TextContainer::Text_TW)
        .Field("Text_EN", &TextContainer::Text_EN)
        .Field("Text_JP", &TextContainer::Text_JP)
        .Field("Text_KR", &TextContainer::Text_KR)
        .Field("Text_ID", &TextContainer::Text_ID);
}

void HotFixTexts::OnCreate() {
    const AssetRef<TextAsset> asset = BuiltInResources::Load<TextAsset>(k_ResourceName);
    if (!asset || asset->bytes().empty()) {
        LOG::ERROR("找不到热更多语言文本Json文件 Key:Json/HotFixTexts");
        return;
    }
    try {
        m_TextContainer = FromJson<TextContainer>(asset->text(), k_ResourceName).value_or(TextContainer());
    } catch (const FormatError& error) {
        LOG::ERROR(error.what());
    }
}

const TextContainer::Texts& HotFixTexts::GetLanguageDic() const {
    // A reference is returned, so the empty table has to outlive the call.
    static const Immortal<TextContainer::Texts> none;
    if (const auto& texts = TextsOf(m_TextContainer, LanguageController::Instance().GetLanguage())) {
        return *texts;
    }
    // English steps in only for a whole table that is absent. A key missing from a table that is
    // there is not looked up in English: GetText returns the key.
    return m_TextContainer.Text_EN ? *m_TextContainer.Text_EN : *none;
}

std::string HotFixTexts::GetText(const std::string& key) const {
    const TextContainer::Texts& texts = GetLanguageDic();
    if (const auto text = texts.find(key); text != texts.end()) {
        return text->second;
    }
    LOG::ERROR("找不到热更多语言文本 Key:" + key);
    return key;
}

std::vector<std::string> HotFixTexts::GetLoadingTips() const {
    std::vector<std::string> tips;
    for (const auto& [key, text] : GetLanguageDic()) {
        if (IsLoadingTip(key)) {
            tips.push_back(text);
        }
    }
    return tips;
}

std::string PreGameText(const std::string& key) {
    return HotFixTexts::Instance().GetText(key);
}

} // namespace orrin
