/*
 * Follows three public settings once a frame. `OnFrame` compares each with the copy applied last
 * and, on a difference, switches the shader keywords it stands for and asks for new vertices.
 * `ModifyMesh` then writes the two strengths into the second UV set of each vertex, so they reach
 * the shader through the mesh and the on/off states through the material.
 */
#include "ui/effects/GraphicEffect_Glitch.h"

#include "engine/gfx/resources/Material.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

using Glitch = GraphicEffect_Glitch;

void Glitch::Describe(TypeBuilder<Glitch>& type) {
    type.Base<MeshModifier>()
        .Field("IsGlitchEffectOn", &Glitch::IsGlitchEffectOn)
        .Field("WaveGlitchFade", &Glitch::WaveGlitchFade)
        .Field("TVSnowFade", &Glitch::TVSnowFade);
}

void Glitch::SetGlitchEffectSwich() const {
    SetKeyword("_LINEG_GLITCH_ON", m_IsGlitchEffectOn);
    SetKeyword("_ANALOG_NOISE_ON", m_IsGlitchEffectOn);
}

void Glitch::SetWaveGlitchEffect() const {
    SetKeyword("_WAVE_GLITCH_ON", m_WaveGlitchFade > 0);
}

void Glitch::SetTVSnowEffect() const {
    SetKeyword("_SNOW_GLITCH_ON", m_TVSnowFade > 0);
}

void Glitch::SetKeyword(std::string_view keyword, bool isOn) const {
    if (m_Material) {
        m_Material->SetKeyword(keyword, isOn);
    }
}

void Glitch::ModifyMesh(VertexHelper& mesh) {
    for (CanvasVertex& vertex : mesh.vertices()) {
        vertex.uv1 = {m_WaveGlitchFade, 1, m_TVSnowFade, 1};
    }
}

// This applies the private copies, not the public fields; a field with another value is caught by
// the first `OnFrame`.
void Glitch::OnWake() {
    m_Graphic = graphic();
    m_Material = m_Graphic ? m_Graphic->material() : nullptr;
    SetGlitchEffectSwich();
    SetWaveGlitchEffect();
    SetTVSnowEffect();
}

void Glitch::OnFrame() {
    const auto follow = [this](auto& applied, auto wanted, void (Glitch::*apply)() const) {
        // Without a graphic the test stops before the exchange, so the change stays pending.
        if (m_Graphic && std::exchange(applied, wanted) != wanted) {
            (this->*apply)();
            // A strength going from 0.2 to 0.6 leaves its keyword on, so only the rebuilt vertices
            // show it.
            m_Graphic->SetVerticesDirty();
        }
    };
    follow(m_IsGlitchEffectOn, IsGlitchEffectOn, &Glitch::SetGlitchEffectSwich);
    follow(m_WaveGlitchFade, WaveGlitchFade, &Glitch::SetWaveGlitchEffect);
    follow(m_TVSnowFade, TVSnowFade, &Glitch::SetTVSnowEffect);
}

} // namespace orrin
