#pragma once

#include <memory>

#include "engine/base/Prelude.h"

namespace orrin {

namespace engine {
struct CameraData;
}

enum class RenderFeatureType : int32_t {
    CaptureScreenRender,
    TerrainAndShadowPreRender,
    Outline,
    CustomFunctionRender,
    TypeMax,
};

/// What game code tells one kind of render feature.
class RenderFeatureSettingBase : NonCopyable {
public:
    virtual ~RenderFeatureSettingBase() = default;

    virtual RenderFeatureType featureType() const = 0;
    virtual bool enabled() const = 0;
    /// Whether the feature draws for this camera: by default for the main one, or any base camera while there is none.
    virtual bool IsEnable(const CameraData& cameraData) const;
    /// Frees what it owns.
    virtual void Release() {}

protected:
    /// The stricter rule: the main camera alone. Only without an entry object, as in a tool, any base camera.
    bool IsEnableForWorld(const CameraData& cameraData) const;
};

/// One setting for each kind of feature. Game code writes them, and the passes read them for each camera.
///
///     GetOrCreateFeatureSetting<OutlineRenderFeatureSetting>(RenderFeatureType::Outline)->OutlineRange = 1;
///
/// A setting lives until `Release`, so ask each time and keep no pointer. Main thread only.
namespace RenderFeatureSettings {

/// Both throw for a `type` that is no kind.
RenderFeatureSettingBase* FindSetting(RenderFeatureType type);
RenderFeatureSettingBase& FindOrCreateSetting(RenderFeatureType type);

/// Null when there is none, or when it is of another class.
template <class T>
T* GetFeatureSetting(RenderFeatureType type) {
    return dynamic_cast<T*>(FindSetting(type));
}

/// Null only when it is of another class.
template <class T>
T* GetOrCreateFeatureSetting(RenderFeatureType type) {
    return dynamic_cast<T*>(&FindOrCreateSetting(type));
}

/// With its defaults, and not registered; null for a `type` that is no kind.
std::unique_ptr<RenderFeatureSettingBase> CreateSetting(RenderFeatureType type);

/// The camera test of the default `IsEnable`, which is the same for every `type`.
bool NeedDrawFeatures(RenderFeatureType type, const CameraData& cameraData);

/// Releases and forgets every setting.
void Release();

} // namespace RenderFeatureSettings

} // namespace orrin
