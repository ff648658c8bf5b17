/*
 * Draws moving spectrum bars into a texture and shows it through the graphic's material. The
 * heights are computed from sines and noise over the component's own clock, not from sound. Each
 * frame fits the bar lists to spectrumBars, moves the heights and repaints the texture from them.
 * Heights are fractions of the texture's height; stopping freezes the clock and lets the bars
 * return to baseLineHeight.
 */
#include "ui/effects/GraphicEffect_AudioVisualizer.h"

#include <numeric>

#include "engine/base/Names.h"
#include "engine/base/app/Console.h"
#include "engine/base/strings/Format.h"
#include "engine/base/time/Clock.h"
#include "engine/gfx/resources/Material.h"
#include "engine/math/Noise.h"
#include "engine/scene/types/Describe.h"

namespace orrin {
namespace {

using Visualizer = GraphicEffect_AudioVisualizer;
using MusicStyle = Visualizer::MusicStyle;

// The share of the remaining gap that a smoothed bar closes per second: at 0.02 seconds a frame, a
// fifth of it.
constexpr float k_RiseSpeed = 10;
constexpr float k_StatusInterval = 2;
/// A stopped bar this near the base line is dimmed.
constexpr float k_RestingMargin = 0.1f;
// Multiplies the brightness of a resting bar, so a row at height 0.1 is drawn at 0.03.
constexpr float k_RestingBrightness = 0.3f;

// The frequency is multiplied by the running time to give the phase of the melody in radians; the
// amplitude scales the bar's whole movement around the base line.
struct Band {
    float frequency;
    float amplitude;
};

/// `x` runs from 0 at the first bar to 1 after the last.
Band BandOf(MusicStyle style, float x) {
    switch (style) {
        case MusicStyle::Electronic:
            // Halfway along, at x = 0.5, this gives a frequency of 4 and an amplitude of 0.6.
            return {1 + 6 * x, x < 0.3f ? 1.2f : (x > 0.7f ? 1.0f : 0.6f)};
        case MusicStyle::Rock:
            return {0.8f + 5 * x, x > 0.2f && x < 0.8f ? 1.1f : 0.7f};
        case MusicStyle::Pop:
            return {1.2f + 4 * x, 0.8f + 0.3f * std::sin(k_Pi * x)};
        case MusicStyle::Classical:
            return {0.5f + 3 * x, 0.6f + 0.4f * x};
        case MusicStyle::Jazz:
            // The sine makes the middle bars the fastest, 3.7 at x = 0.5 against 0.7 at the first
            // bar.
            return {0.7f + 3 * std::sin(k_Pi * x), 0.7f + 0.5f * PerlinNoise(5 * x, 0)};
        case MusicStyle::Ambient:
            return {0.3f + 2 * x, x < 0.5f ? 0.9f : 0.4f};
    }
    // Reached for a style value outside the cases above.
    return {1 + 4 * x, 0.8f};
}

/// At full brightness.
Color TintOf(MusicStyle style, float x) {
    switch (style) {
        case MusicStyle::Electronic:
            return {0, x * 0.5f + 0.5f, 1};
        case MusicStyle::Rock:
            return {1, 0.5f, 0};
        case MusicStyle::Pop:
            // The hue stops at 0.8 of the circle, so the last bars do not come round to the red of
            // the first.
            return FromHsv(x * 0.8f, 0.8f, 1);
        case MusicStyle::Classical:
            return {1, 0.8f, 0.3f};
        case MusicStyle::Jazz:
            return {0.8f, 0.4f, 1};
        case MusicStyle::Ambient:
            return {0.3f, 1, 0.6f};
    }
    return k_White;
}

} // namespace

void Visualizer::Describe(TypeBuilder<Visualizer>& type) {
    type.Base<MeshModifier>()
        .Field("isPlaying", &Visualizer::isPlaying)
        .Field("musicStyle", &Visualizer::musicStyle)
        .Field("speed", &Visualizer::speed)
        .Field("amplitude", &Visualizer::amplitude)
        .Field("bpm", &Visualizer::bpm)
        .Field("spectrumBars", &Visualizer::spectrumBars)
        .Field("barWidth", &Visualizer::barWidth)
        .Field("smoothTransition", &Visualizer::smoothTransition)
        .Field("fallSpeed", &Visualizer::fallSpeed)
        .Field("baseLineHeight", &Visualizer::baseLineHeight)
        .Field("transparentBackground", &Visualizer::transparentBackground)
        .Field("backgroundColor", &Visualizer::backgroundColor)
        .Field("showDebugInfo", &Visualizer::showDebugInfo);
}

void Visualizer::OnWake() {
    m_Graphic = graphic();
    m_Material = m_Graphic ? m_Graphic->material() : nullptr;
    Console::Info("=== Audio Visualizer 启动 ===");
    ResizeSpectrum();
    audioTexture = MakeAsset<Texture>(textureWidth, textureHeight);
    Console::Info(Format("纹理创建成功: {0}x{1} (支持透明度)", textureWidth, textureHeight));
    if (m_Material) {
        // OnFrame returns early without a graphic, but the lists and the texture are made here in
        // either case, so OnDestroying has a texture to destroy.
        m_Material->SetMainTexture(audioTexture);
        Console::Info("材质球设置成功！");
    } else {
        Console::Warning("⚠️ 没有设置目标材质球！");
    }
    // Starts both flags equal, so the first frame does not report a change of playback.
    wasPlaying = isPlaying;
}

void Visualizer::OnFrame() {
    if (!m_Graphic) {
        return;
    }
    if (std::exchange(wasPlaying, isPlaying) != isPlaying) {
        Console::Info(isPlaying ? "▶️ 开始播放 - 频谱条开始活跃"
                                : "⏹️ 停止播放 - 频谱条开始回落");
    }
    const FrameTime& frame = Clock::frame();
    // spectrumBars can change between frames, and the loops below index the lists by it, so the
    // lists have to be fitted first.
    ResizeSpectrum();
    MoveBars(frame.deltaTime);
    Paint();
    // True in the first frame after each multiple of two seconds. With frames of 0.02 seconds, a
    // time of 4.01 leaves 0.01 and logs, while 4.03 leaves 0.03 and does not.
    if (showDebugInfo && frame.deltaTime > std::fmod(frame.time, k_StatusInterval)) {
        LogStatus();
    }
}

void Visualizer::OnDestroying() {
    audioTexture->DestroyImmediately();
}

void Visualizer::ResizeSpectrum() {
    // Existing bars keep their heights and new ones start at the base line. A negative count is
    // taken as 0.
    spectrumData.resize(std::max(spectrumBars, 0), baseLineHeight);
    smoothedSpectrum.resize(spectrumData.size(), baseLineHeight);
}

void Visualizer::MoveBars(float deltaTime) {
    if (isPlaying) {
        // Advances during playback alone, so the waves go on from where they stopped.
        time += deltaTime * speed;
    }
    const float step = (isPlaying ? k_RiseSpeed : fallSpeed) * deltaTime;
    for (int32_t bar = 0; bar < spectrumBars; ++bar) {
        spectrumData[bar] = isPlaying ? TargetOf(bar) : baseLineHeight;
        if (smoothTransition) {
            // Moves part of the way and keeps the result as the next starting point. With a step
            // of 0.2, a bar at 0.5 whose target is 1 goes to 0.6, then 0.68. A long frame with a
            // step over 1 lands on the target. Without smoothing the bar jumps there directly.
            spectrumData[bar] = smoothedSpectrum[bar] = LerpClamped(smoothedSpectrum[bar], spectrumData[bar], step);
        }
    }
}

float Visualizer::TargetOf(int32_t bar) const {
    const Band band = BandOf(musicStyle, placeOf(bar));
    const auto b = static_cast<float>(bar);
    const float phase = band.frequency * time;
    // One full turn per beat: at 120 bpm, a time of 0.5 gives 2π. Since time is scaled by speed,
    // speed changes the tempo as well.
    const float beat = 2 * k_Pi * time * bpm / 60;
    // The bar's index shifts the second and third waves, so neighbouring bars move alike but not
    // in step.
    const float melody =
        0.4f * std::sin(phase) + 0.3f * std::sin(0.1f * b + 1.3f * phase) + 0.2f * std::sin(0.05f * b + 0.7f * phase);
    const float rhythm = 0.3f * std::sin(beat) + 0.1f * std::sin(2 * beat + 0.2f * b);
    const float noise = 0.2f * PerlinNoise(0.1f * b + 0.5f * time, 0);
    // Clamped because the waves can reach past either end. With a base line of 0.1 and both
    // amplitudes at 1, a sum of 0.5 gives 0.6, and one of -0.5 gives 0 instead of -0.4.
    return Clamp01(baseLineHeight + amplitude * band.amplitude * (melody + rhythm + noise));
}

Color Visualizer::ColorOf(int32_t bar, float height) const {
    // A stopped bar is not dimmed while it is still falling, but once it has come within the
    // margin of the base line.
    const bool isResting = !isPlaying && spectrumData[bar] <= baseLineHeight + k_RestingMargin;
    // Brightness follows the row's height, so a bar runs from dark at row 0 towards its full tint.
    return TintOf(musicStyle, placeOf(bar)) * (isResting ? height * k_RestingBrightness : height);
}

void Visualizer::Paint() {
    // Refills the whole buffer, which also wipes the bars of the previous frame.
    m_Pixels.assign(size_t{textureWidth} * textureHeight, transparentBackground ? k_Clear : backgroundColor);
    const int32_t columns = ToInt(barWidth);
    // Bars that do not fit are left out: 4 columns each in a width of 256 leave room for 64. A
    // width that comes to 0 columns draws none, and the division is not reached.
    const int32_t barCount = columns > 0 ? std::min(spectrumBars, textureWidth / columns) : 0;
    for (int32_t bar = 0; bar < barCount; ++bar) {
        // Uses the unrounded width, so fractions add up along the row and a start can pass the
        // edge. If a barWidth of 2.4 comes to 2 columns in a width of 256, 128 bars are allowed
        // and bar 120 would start at 288; it is held at 256, where the fill below gets 0 columns.
        const int32_t left = std::min(ToInt(barWidth * static_cast<float>(bar)), textureWidth);
        // A height of 0.25 in a texture 128 high fills 32 rows.
        const int32_t rows = std::min(ToInt(spectrumData[bar] * textureHeight), textureHeight);
        for (int32_t row = 0; row < rows; ++row) {
            const Color color = ColorOf(bar, static_cast<float>(row) / textureHeight);
            std::fill_n(m_Pixels.begin() + (row * textureWidth + left), std::min(columns, textureWidth - left), color);
        }
    }
    audioTexture->SetPixels(m_Pixels);
    audioTexture->Apply();
    if (m_Material) {
        m_Material->SetMainTexture(audioTexture);
    }
}

void Visualizer::LogStatus() const {
    const float mean =
        std::reduce(spectrumData.begin(), spectrumData.end()) / static_cast<float>(std::max(spectrumBars, 1));
    Console::Info(Format("状态: {0}, {1}, 时间: {2:F2}, 风格: {3}, 平均幅度: {4:F2}", isPlaying ? "播放中" : "已停止",
                         transparentBackground ? "透明背景" : "不透明背景", time, EnumName(musicStyle), mean));
}

} // namespace orrin
