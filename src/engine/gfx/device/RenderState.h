#pragma once

#include "engine/base/Prelude.h"

namespace orrin::engine {

enum class BlendFactor : uint8_t {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstColor,
    OneMinusDstColor,
    DstAlpha,
    OneMinusDstAlpha,
};

enum class Comparison : uint8_t { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

/// Front faces are clockwise.
enum class CullMode : uint8_t { Off, Front, Back };

enum class StencilAction : uint8_t { Keep, Zero, Replace, Increment, Decrement, Invert };

struct BlendState {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;
    BlendFactor sourceAlpha = BlendFactor::One;
    BlendFactor destinationAlpha = BlendFactor::Zero;

    bool operator==(const BlendState&) const = default;
};

struct StencilState {
    Comparison test = Comparison::Always;
    uint8_t reference = 0;
    /// What a fragment does that passes both the stencil and the depth test.
    StencilAction onPass = StencilAction::Keep;

    bool operator==(const StencilState&) const = default;
};

/// The fixed-function settings of a pass. The defaults draw opaque things.
struct RenderState {
    static constexpr uint8_t k_AllChannels = 0b1111;

    BlendState blend;
    StencilState stencil;
    CullMode cull = CullMode::Back;
    Comparison depthTest = Comparison::LessEqual;
    bool writesDepth = true;
    /// Bit 0 is red, bit 3 alpha.
    uint8_t colorMask = k_AllChannels;
    float depthOffsetFactor = 0;
    float depthOffsetUnits = 0;

    bool operator==(const RenderState&) const = default;
};

} // namespace orrin::engine
