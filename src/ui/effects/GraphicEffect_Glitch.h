#pragma once

#include "engine/canvas/graphics/MeshModifier.h"

namespace orrin {

/// Switches the looks of the shader "UI/Glitch" in its graphic's material. It picks up changes in the next frame.
class GraphicEffect_Glitch : public MeshModifier {
public:
    static void Describe(TypeBuilder<GraphicEffect_Glitch>& type);

    /// These set the keywords again from the values that were applied last.
    void SetGlitchEffectSwich() const;
    void SetWaveGlitchEffect() const;
    void SetTVSnowEffect() const;

    void ModifyMesh(VertexHelper& mesh) override;

    /// Torn lines and analog noise.
    bool IsGlitchEffectOn = true;
    /// Strengths; 0 is off.
    float WaveGlitchFade = 0;
    float TVSnowFade = 0;

private:
    void OnWake() override;
    void OnFrame() override;

    void SetKeyword(std::string_view keyword, bool isOn) const;

    bool m_IsGlitchEffectOn = true;
    float m_WaveGlitchFade = 0;
    float m_TVSnowFade = 0;
    Ref<Graphic> m_Graphic;
    AssetRef<Material> m_Material;
};

} // namespace orrin
