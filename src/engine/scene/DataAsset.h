#pragma once

#include "engine/scene/Asset.h"

namespace orrin::engine {

/// The base of an asset that is only authored fields, listed by its `Describe`. Its file is a JSON object:
///
///     { "$type": "EffectDataSet", "totalBindData": [ ... ] }
///
/// Every load of it shares one object, which may be changed.
class DataAsset : public Asset {
private:
    /// The fields, and the assets they refer to, have been loaded.
    virtual void OnEnabled() {}
    /// An asset that was enabled is about to be unloaded.
    virtual void OnDisabled() {}

    void OnLoaded() final {
        if (!std::exchange(m_IsEnabled, true)) {
            OnEnabled();
        }
    }

    void OnUnload() final {
        if (m_IsEnabled) {
            OnDisabled();
        }
    }

    bool m_IsEnabled = false;
};

} // namespace orrin::engine
