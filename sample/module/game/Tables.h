#pragma once

#include <array>
#include <map>

#include "core/assets/CustomDatas.h"
#include "core/schema/ScpAnimation.h"
#include "core/schema/ScpAnimationSet.h"
#include "core/schema/ScpBattleModel.h"
#include "core/schema/ScpBindModel.h"
#include "core/schema/ScpIcon.h"
#include "core/schema/ScpModel.h"
#include "engine/base/app/Application.h"

namespace orrin::sample {

/// Some of the game's configuration records. The framework asks for them one at a time, through its schema bridges,
/// and gets them from whichever of the loaded assets has the key.
class Tables : public DataAsset, public CustomDatas::ICustomData {
public:
    static void Describe(TypeBuilder<Tables>& type);

    /// Between English and Chinese. It relabels whatever is open.
    static void ToggleLanguage();
    /// For the labels that take no key.
    static std::string TextOf(const std::string& key);

    void Init() override;
    void Uninit() override;

private:
    static std::vector<const Tables*>& Loaded();
    static void ServeAll();
    static void ServeTexts();
    template <class Record>
    static void Serve(std::vector<Record> Tables::*table);

    /// In English and in Chinese.
    std::map<std::string, std::array<std::string, 2>> m_Texts;
    std::vector<ScpIcon> m_Icons;
    std::vector<ScpModel> m_Models;
    std::vector<ScpBindModel> m_BindModels;
    std::vector<ScpBattleModel> m_BattleModels;
    std::vector<ScpAnimation> m_Animations;
    std::vector<ScpAnimationSet> m_AnimationSets;
};

} // namespace orrin::sample
