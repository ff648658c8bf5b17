#pragma once

#include "engine/canvas/CanvasBehaviour.h"

namespace orrin::engine {

/// Fades every graphic at and below its object, without rebuilding any.
class CanvasGroup : public CanvasBehaviour {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    /// What the enabled groups at and above `transform` come to.
    static float AlphaAt(Ref<Transform> transform);

    float alpha() const { return m_Alpha; }
    /// Clamped to [0, 1].
    void SetAlpha(float alpha);

    /// Its alpha together with that of the groups above.
    float Combine(float alphaAbove) const { return ignoreParentGroups ? m_Alpha : m_Alpha * alphaAbove; }

    bool ignoreParentGroups = false;

private:
    void OnLoaded() override { SetAlpha(m_Alpha); }
    void OnEnabled() override { NoteDrawnContentChanged(); }
    void OnDisabled() override { NoteDrawnContentChanged(); }

    float m_Alpha = 1;
};

} // namespace orrin::engine
