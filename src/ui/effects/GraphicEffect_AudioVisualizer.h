#pragma once

#include "engine/canvas/graphics/MeshModifier.h"

namespace orrin {

/// A made-up music spectrum, for decoration: it paints bars into a texture in every frame and makes that the
/// "_MainTex" of its graphic's material. Give the graphic a material of its own, and no texture.
class GraphicEffect_AudioVisualizer : public MeshModifier {
public:
    enum class MusicStyle : int32_t { Electronic, Rock, Pop, Classical, Jazz, Ambient };

    static void Describe(TypeBuilder<GraphicEffect_AudioVisualizer>& type);

    void ModifyMesh(VertexHelper&) override {}

    /// Otherwise the bars fall to the base line, and dim.
    bool isPlaying = true;
    MusicStyle musicStyle = MusicStyle::Electronic;
    float speed = 1;
    float amplitude = 1;
    float bpm = 120;
    int32_t spectrumBars = 64;
    /// In pixels of the texture.
    float barWidth = 4;
    bool smoothTransition = true;
    /// The share of the way down that a bar falls in a second.
    float fallSpeed = 5;
    /// As a share of the height.
    float baseLineHeight = 0.05f;
    bool transparentBackground = true;
    Color backgroundColor = k_Black;
    /// Logs a line about every two seconds.
    bool showDebugInfo = true;

private:
    static constexpr int32_t textureWidth = 256;
    static constexpr int32_t textureHeight = 128;

    void OnWake() override;
    void OnFrame() override;
    void OnDestroying() override;

    void ResizeSpectrum();
    void MoveBars(float deltaTime);
    float TargetOf(int32_t bar) const;
    Color ColorOf(int32_t bar, float height) const;
    void Paint();
    void LogStatus() const;

    float placeOf(int32_t bar) const { return static_cast<float>(bar) / static_cast<float>(spectrumBars); }

    AssetRef<Texture> audioTexture;
    std::vector<Color> m_Pixels;
    float time = 0;
    /// What is shown, and what would be with `smoothTransition`.
    std::vector<float> spectrumData;
    std::vector<float> smoothedSpectrum;
    bool wasPlaying = true;
    Ref<Graphic> m_Graphic;
    AssetRef<Material> m_Material;
};

} // namespace orrin
