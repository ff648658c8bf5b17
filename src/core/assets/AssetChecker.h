#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace orrin {

/// Reports on the console when its object is destroyed without having been released or pooled. Whoever does either
/// sets the flag.
class AssetChecker : public Component {
public:
    static void Describe(TypeBuilder<AssetChecker>& type);

    bool isPooled = false;
    bool isReleased = false;
    std::string aasKey;

private:
    void OnStart() override;
    void OnDestroying() override;
};

} // namespace orrin
