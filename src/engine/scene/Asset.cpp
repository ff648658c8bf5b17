#include "engine/scene/Asset.h"

#include "engine/base/app/Console.h"

namespace orrin::engine {

void Asset::FinishLoading() {
    OnLoaded();
}

void Asset::DestroyImmediately() {
    if (std::exchange(m_IsUnloading, true)) {
        return;
    }
    // The hook may drop the last reference.
    const std::shared_ptr<Asset> self = weak_from_this().lock();
    RunGuarded([this] { OnUnload(); }, this);
    Retire();
}

std::shared_ptr<Asset> Asset::Adopt(Asset* asset) {
    // The hook is virtual, so it cannot be left to the destructor.
    const auto unloadAndDelete = [](Asset* dropped) {
        dropped->DestroyImmediately();
        delete dropped;
    };
    return {asset, unloadAndDelete};
}

} // namespace orrin::engine
