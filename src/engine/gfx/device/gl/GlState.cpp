/*
 * Moves the GL context from one render state to another, making calls only for the groups of
 * settings that differ. It keeps no record of its own, so `from` has to be what the context really
 * has; otherwise a needed call is skipped and an old setting stays. Enum values become GL
 * constants through tables.
 */
#include "engine/gfx/device/gl/GlState.h"

#include <epoxy/gl.h>

#include "engine/base/Error.h"

namespace orrin::engine::gl {
namespace {

// The tables here are indexed by enum value, so their order has to follow the enums.
constexpr GLenum k_BlendFactors[] = {GL_ZERO,      GL_ONE,
                                     GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                     GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                     GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
                                     GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};
constexpr GLenum k_Comparisons[] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                    GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum k_StencilActions[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};

void SetEnabled(GLenum capability, bool isEnabled) {
    isEnabled ? glEnable(capability) : glDisable(capability);
}

void SetBlend(const BlendState& blend) {
    // A default `BlendState` stands for no blending at all.
    SetEnabled(GL_BLEND, blend != BlendState{});
    glBlendFuncSeparate(At(k_BlendFactors, blend.source), At(k_BlendFactors, blend.destination),
                        At(k_BlendFactors, blend.sourceAlpha), At(k_BlendFactors, blend.destinationAlpha));
}

void SetStencil(const StencilState& stencil) {
    SetEnabled(GL_STENCIL_TEST, stencil != StencilState{});
    // The mask lets all eight bits take part in the comparison.
    glStencilFunc(At(k_Comparisons, stencil.test), stencil.reference, UINT8_MAX);
    // The stored value changes only where both the stencil and the depth test pass.
    glStencilOp(GL_KEEP, GL_KEEP, At(k_StencilActions, stencil.onPass));
}

} // namespace

void ChangeState(const RenderState& from, const RenderState& to) {
    if (to.blend != from.blend) {
        SetBlend(to.blend);
    }
    if (to.stencil != from.stencil) {
        SetStencil(to.stencil);
    }
    if (to.cull != from.cull) {
        SetEnabled(GL_CULL_FACE, to.cull != CullMode::Off);
        glCullFace(to.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    }
    if (to.depthTest != from.depthTest) {
        // Only the function changes, not `GL_DEPTH_TEST`: GL writes no depth while that test is
        // disabled, whereas `GL_ALWAYS` still lets depth be written.
        glDepthFunc(At(k_Comparisons, to.depthTest));
    }
    if (to.writesDepth != from.writesDepth) {
        glDepthMask(to.writesDepth);
    }
    if (to.colorMask != from.colorMask) {
        // Bits 0 to 3 are red, green, blue and alpha, so a mask of 7 writes colour but leaves
        // alpha alone.
        glColorMask(to.colorMask & 1, to.colorMask >> 1 & 1, to.colorMask >> 2 & 1, to.colorMask >> 3 & 1);
    }
    if (to.depthOffsetFactor != from.depthOffsetFactor || to.depthOffsetUnits != from.depthOffsetUnits) {
        // One nonzero value is enough to need the offset.
        SetEnabled(GL_POLYGON_OFFSET_FILL, to.depthOffsetFactor != 0 || to.depthOffsetUnits != 0);
        glPolygonOffset(to.depthOffsetFactor, to.depthOffsetUnits);
    }
}

} // namespace orrin::engine::gl
