#pragma once

#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/scene/DataAsset.h"

namespace orrin {

/// A sound bank as a data asset, for `SonraBankObj::OnGetAssetComplete`. Only `source` is read.
class SonraSource final : public DataAsset {
public:
    struct WemMd5Ass {
        static void Describe(TypeBuilder<WemMd5Ass>& type);

        std::string wemName;
        std::string md5;
    };

    static void Describe(TypeBuilder<SonraSource>& type);

    AssetRef<TextAsset> source;
    AssetRef<TextAsset> soundBankInfo;
    std::string oriName;
    std::vector<WemMd5Ass> MD5s;
};

} // namespace orrin
