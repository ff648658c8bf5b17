#pragma once

#include <optional>
#include <string>

#include "engine/gfx/resources/RenderTexture.h"
#include "engine/host/SdlHost.h"
#include "support/EngineTest.h"

namespace orrin::test {

/// What a texture held when it was read.
class Picture {
public:
    explicit Picture(Texture& texture) : m_Size(texture.size()), m_Pixels(texture.ReadPixels()) {}

    /// From the bottom left; a gamma value where the texture is sRGB, as the screen's is.
    Color32 operator()(int x, int y) const {
        return m_Pixels[CheckIndex(y, m_Size.y) * m_Size.x + CheckIndex(x, m_Size.x)];
    }
    const std::vector<Color32>& pixels() const { return m_Pixels; }

private:
    int2 m_Size;
    std::vector<Color32> m_Pixels;
};

/// Matches a pixel whose red, green and blue are all within `tolerance` of the expected ones.
testing::Matcher<Color32> IsColor(Color32 expected, int tolerance = 2);
testing::Matcher<Color32> IsColor(Color expected, int tolerance = 2);

/// Real drawing, off-screen. With ORRIN_PICTURES set to a folder, each test leaves its last picture there to look at.
class GlScreen : NonCopyable {
public:
    explicit GlScreen(int2 size);
    /// A GL error reaches the console here at the latest.
    ~GlScreen();

private:
    std::optional<SdlHost> m_Host;
};

/// Adds real drawing to a fixture, and fails on any GL error. A test may call `Screen::SetResolution`.
///
///     using HudPictureTest = WithGl<FrameworkTest>;
///     RunFrames();
///     EXPECT_THAT(ReadScreen()(32, 32), IsColor(k_White));
template <class Fixture>
class WithGl : public Fixture {
protected:
    static constexpr int k_ScreenSide = 64;

    static Picture ReadScreen() { return Picture(*RenderTexture::OfScreen()); }

    void TearDown() override {
        m_Screen.reset();
        Fixture::TearDown();
    }

private:
    std::optional<GlScreen> m_Screen{std::in_place, int2(k_ScreenSide)};
};

using GlTest = WithGl<EngineTest>;

} // namespace orrin::test

namespace orrin::engine {

void PrintTo(Color32 color, std::ostream* out);

} // namespace orrin::engine
