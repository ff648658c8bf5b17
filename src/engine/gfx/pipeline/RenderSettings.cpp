/*
 * Holds the scene's settings, lightmaps and pipeline values in function-local statics, built at
 * first use. Lightmaps::Set replaces the whole list, so references to its old entries must not be
 * kept across it.
 */
#include "engine/gfx/pipeline/RenderSettings.h"

namespace orrin::engine {
namespace {

std::vector<Lightmap>& TheLightmaps() {
    static Immortal<std::vector<Lightmap>> lightmaps;
    return *lightmaps;
}

} // namespace

RenderSettings& RenderSettings::current() {
    static Immortal<RenderSettings> settings;
    return *settings;
}

const std::vector<Lightmap>& Lightmaps::all() {
    return TheLightmaps();
}

void Lightmaps::Set(std::vector<Lightmap> lightmaps) {
    TheLightmaps() = std::move(lightmaps);
}

PipelineValues& PipelineValues::current() {
    static Immortal<PipelineValues> values;
    return *values;
}

} // namespace orrin::engine
