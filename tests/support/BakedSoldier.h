#pragma once

#include "art/Soldier.h"
#include "content/Bakers.h"
#include "render/skinning/GPUSkinningMeshRenderAsset.h"
#include "support/Publish.h"

// For a test folder whose "Test.cmake" links orrin-content-builder and sample-art.
namespace orrin::test {

/// Publishes what the content tool makes of an authored file.
inline void PublishBaked(const std::string& path, const std::string& text, const content::NoteSink& onNote = {}) {
    std::map<std::string, std::string> files;
    for (const AssetFile& file : content::Bake({path, Bytes(text.begin(), text.end())}, "", onNote).files) {
        files[file.path] = AsText(file.bytes);
    }
    Publish(files);
}

/// The sample's soldier, published as "Art/Soldier". His one object is "Soldier".
inline AssetRef<GPUSkinningMeshRenderAsset> LoadSoldier() {
    PublishBaked("Art/Soldier.skin.gltf", ToGltf(sample::art::Soldier()));
    return LoadNow<GPUSkinningMeshRenderAsset>("Art/Soldier");
}

} // namespace orrin::test
