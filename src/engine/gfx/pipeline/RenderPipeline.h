#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/DataAsset.h"

namespace orrin::engine {

class PassQueue;
struct RenderingData;

/// An extension of the pipeline, listed in its asset.
class RenderFeature : public Asset {
public:
    /// When its asset becomes the pipeline's.
    virtual void Create() {}
    /// For every camera in every frame, overlay cameras too.
    virtual void AddRenderPasses(PassQueue& passes, RenderingData& renderingData) = 0;
    /// When its asset is replaced, or the engine shuts down.
    virtual void Dispose() {}
};

///     { "$type": "PipelineAsset", "renderScale": 1, "features": [{ "$type": "OutlineRenderFeature" }] }
class PipelineAsset final : public DataAsset {
public:
    static void Describe(TypeBuilder<PipelineAsset>& type);

    float renderScale = 1;
    /// Read when the asset is set.
    std::vector<AssetRef<RenderFeature>> features;
};

/// Draws every frame: each enabled base camera, oldest first and followed by its overlay cameras, and then what lies
/// over all cameras. Within a camera the opaque queues come first, then the transparent ones, with the features' passes
/// around them. Main thread only.
namespace RenderPipeline {

/// Joins the frame loop. The first camera does it, as do the functions below; repeating it does nothing.
void Start();

/// There may be none, and then there are no features.
const AssetRef<PipelineAsset>& asset();
/// Disposes of the features of the last asset, and creates those of this one.
void SetAsset(AssetRef<PipelineAsset> asset);

/// Raised after the last camera, also when there is none. The screen is the target, with its depth cleared; a listener
/// sets its own view and draws through `Drawing`.
Signal<>& onOverlay();

} // namespace RenderPipeline

} // namespace orrin::engine
