#pragma once

#include <string>

#include <fmt/format.h>

namespace orrin::test {

/// The text of a catalogue with as many assets as a large game has, in a hundred bundles, each asset referring to one
/// other: about 85 bytes an asset.
inline std::string LargeCatalogueText(int assetCount, const std::string& address = {}) {
    constexpr int k_BundleCount = 100;
    std::string text = fmt::format(R"({{"address":"{}","bundles":[)", address);
    for (int bundle = 0; bundle < k_BundleCount; ++bundle) {
        text += fmt::format(R"({}{{"name":"part_{}.bundle","address":"part_{}.bundle","size":1,"labels":["update"]}})",
                            bundle > 0 ? "," : "", bundle, bundle);
    }
    text += R"(],"assets":{)";
    for (int asset = 0; asset < assetCount; ++asset) {
        text +=
            fmt::format(R"({}"Forms/Form{:06}":{{"bundle":{},"file":"Forms/Form{:06}.json","references":["Art/A{}"]}})",
                        asset > 0 ? "," : "", asset, asset % k_BundleCount, asset, asset / 2);
    }
    return text + "}}";
}

} // namespace orrin::test
