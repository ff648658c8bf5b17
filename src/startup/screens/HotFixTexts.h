#pragma once

#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/app/SingletonObj.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin {

struct TextContainer {
    using Texts = tsl::ordered_map<std::string, std::string>;

    static void Describe(TypeBuilder<TextContainer>& type);

    std::optional<Texts> Text_CN;
    std::optional<Texts> Text_TW;
    std::optional<Texts> Text_EN;
    std::optional<Texts> Text_JP;
    std::optional<Texts> Text_KR;
    std::optional<Texts> Text_ID;
};

/// The texts that are shown before the game's own are loaded, from the built-in resource "HotFixTexts".
class HotFixTexts : public SingletonObj<HotFixTexts> {
public:
    /// In the current language. A missing one is an error, and shows as its key.
    std::string GetText(const std::string& key) const;
    /// The current language's texts, else the English ones; empty without either.
    const TextContainer::Texts& GetLanguageDic() const;
    /// The texts keyed "LoadingTips_" and a number, in the file's order.
    std::vector<std::string> GetLoadingTips() const;

private:
    bool mAutoInit() const override { return true; }
    void OnCreate() override;
    void OnRelease() override {}

    TextContainer m_TextContainer;
};

/// Short for `HotFixTexts::Instance().GetText(key)`.
std::string PreGameText(const std::string& key);

} // namespace orrin
