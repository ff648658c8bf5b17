/*
 * Draws the interface's pictures from formulas and writes them as PNG sheets. Simple shapes are
 * joined and cut into bigger ones by comparing their distances, and the distance at the middle of
 * each pixel becomes its alpha, which gives smooth outlines. DrawInterface lays the white shapes
 * out in a grid and writes their names and places as JSON, while DrawCrest paints one picture in
 * colour.
 */
#include <fmt/format.h>

#include "art/Art.h"
#include "engine/base/files/Files.h"
#include "engine/gfx/decoders/Png.h"
#include "engine/math/Color.h"

namespace orrin::sample::art {
namespace {

// A shape is its signed distance, negative inside, in a cell that reaches from -1 to 1.

float Disc(float2 p, float2 center, float radius) {
    return Distance(p, center) - radius;
}

float Box(float2 p, float2 center, float2 halfSize, float rounding) {
    // Measures to a box shrunk by the rounding and takes the rounding off again, so the corners
    // become arcs while the sides stay at halfSize. The first term below counts outside the shrunk
    // box and the second inside it. The rounding must not exceed the smaller half size.
    const float2 beyond = glm::abs(p - center) - halfSize + rounding;
    return glm::length(glm::max(beyond, 0.0f)) + Min(Max(beyond.x, beyond.y), 0.0f) - rounding;
}

float Stroke(float2 p, float2 from, float2 to, float radius) {
    // The place of the nearest point on the line, 0 at one end and 1 at the other. The clamp gives
    // the stroke its round ends. The two ends must differ, or this divides by zero.
    const float along = Clamp01(glm::dot(p - from, to - from) / DistanceSquared(from, to));
    return Disc(p, Lerp(from, to, along), radius);
}

/// Convex, with its corners counter-clockwise.
float Polygon(float2 p, const std::vector<float2>& corners) {
    float distance = -k_MaxFloat;
    for (size_t i = 0; i < corners.size(); ++i) {
        const float2 edge = glm::normalize(corners[(i + 1) % corners.size()] - corners[i]);
        // For counter-clockwise corners (y, -x) of an edge points outwards, so the largest of
        // these distances is negative just where the point is inside every edge. Clockwise corners
        // would turn the normals inwards, and the shape would vanish.
        distance = Max(distance, glm::dot(p - corners[i], float2(edge.y, -edge.x)));
    }
    return distance;
}

float Union(std::initializer_list<float> shapes) {
    return std::min(shapes);
}

float Without(float shape, float hole) {
    // Negating the hole swaps its inside and outside, and the larger value is negative just where
    // both are: in the shape and out of the hole.
    return Max(shape, -hole);
}

float Sword(float2 p) {
    return Union(
        {Stroke(p, {-0.7f, -0.7f}, {0.75f, 0.75f}, 0.12f), Stroke(p, {-0.65f, -0.15f}, {-0.15f, -0.65f}, 0.09f)});
}

float Figure(float2 p) {
    return Union({Disc(p, {0, 0.45f}, 0.3f), Box(p, {0, -0.38f}, {0.42f, 0.42f}, 0.25f)});
}

float Star(float2 p) {
    return Union({Polygon(p, {{0, -0.95f}, {0.3f, 0}, {0, 0.95f}, {-0.3f, 0}}),
                  Polygon(p, {{-0.95f, 0}, {0, -0.3f}, {0.95f, 0}, {0, 0.3f}})});
}

float Shield(float2 p) {
    return Polygon(p, {{0, -0.9f}, {0.7f, -0.3f}, {0.75f, 0.65f}, {0, 0.9f}, {-0.75f, 0.65f}, {-0.7f, -0.3f}});
}

/// A landscape on a shield. `pixel` is the size of one.
Color Crest(float2 p, float pixel) {
    // Painted in this order, each over those before it, so the hill covers the mountain's foot and
    // the rim covers them all. The rim's distance is negative from 0.09 inside the shield's edge
    // outwards.
    const std::pair<float, Color> layers[] = {
        {Disc(p, {-0.33f, 0.38f}, 0.17f), {1, 0.85f, 0.4f}},
        {Polygon(p, {{-0.7f, -0.5f}, {1, -0.5f}, {0.2f, 0.4f}}), {0.62f, 0.3f, 0.3f}},
        {Disc(p, {-0.4f, -1.1f}, 1), {0.3f, 0.6f, 0.35f}},
        {-0.09f - Shield(p), {0.8f, 0.62f, 0.25f}},
    };
    Color color{0.3f, 0.52f, 0.75f};
    for (const auto& [distance, paint] : layers) {
        // Dividing by the pixel's size gives full paint half a pixel inside the edge, half on it,
        // and none half a pixel outside.
        color = Lerp(color, paint, Clamp01(0.5f - distance / pixel));
    }
    // Cuts away what the layers painted beyond the shield.
    color.a = 0.5f - Shield(p) / pixel;
    return color;
}

struct Picture {
    // Goes into the JSON as it stands, so it must need no escaping.
    const char* name;
    float (*shape)(float2 p);
    /// For slicing, in pixels.
    int border = 0;
};

const Picture k_Pictures[] = {
    {"Panel",
     [](float2 p) {
         // A unit is 48 pixels, so the corner's rounding takes 9.6 of them and fits within the
         // border of 14.
         return Box(p, {0, 0}, {1, 1}, 0.2f);
     },
     14},
    {"Disc",
     [](float2 p) {
         return Disc(p, {0, 0}, 0.98f);
     }},
    {"Ring",
     [](float2 p) {
         // The absolute value turns the disc into its outline, and 0.14 to either side of it makes
         // a ring from 0.7 to 0.98.
         return std::abs(Disc(p, {0, 0}, 0.84f)) - 0.14f;
     }},
    {"Coin",
     [](float2 p) {
         return Without(Disc(p, {0, 0}, 0.85f), Box(p, {0, 0}, {0.25f, 0.25f}, 0.05f));
     }},
    {"Gem",
     [](float2 p) {
         return Polygon(p, {{0, -0.85f}, {0.9f, 0.25f}, {0.5f, 0.75f}, {-0.5f, 0.75f}, {-0.9f, 0.25f}});
     }},
    {"Sword", Sword},
    {"Swords",
     [](float2 p) {
         // Folds the cell so that both diagonals fall on the one blade: (-0.5, 0.5) is looked up
         // at (0.5, 0.5), and (0.5, -0.5) at (-0.5, -0.5).
         return Sword({std::abs(p.x) * (p.y > 0 ? 1.0f : -1.0f), p.y});
     }},
    {"Shield", Shield},
    {"Star", Star},
    {"House",
     [](float2 p) {
         return Without(Union({Polygon(p, {{-0.95f, 0.05f}, {0.95f, 0.05f}, {0, 0.9f}}),
                               Box(p, {0, -0.35f}, {0.65f, 0.45f}, 0.04f)}),
                        Box(p, {0, -0.6f}, {0.18f, 0.35f}, 0.1f));
     }},
    {"Pin",
     [](float2 p) {
         return Without(Union({Disc(p, {0, 0.3f}, 0.6f), Polygon(p, {{0, -0.92f}, {0.52f, 0}, {-0.52f, 0}})}),
                        Disc(p, {0, 0.3f}, 0.24f));
     }},
    {"Flag",
     [](float2 p) {
         return Union({Stroke(p, {-0.6f, -0.8f}, {-0.6f, 0.8f}, 0.09f),
                       Polygon(p, {{-0.6f, -0.05f}, {0.85f, 0.38f}, {-0.6f, 0.82f}})});
     }},
    {"Figure", Figure},
    {"Figures",
     [](float2 p) {
         // Mirrors one figure, so that two stand with their middles at -0.5 and 0.5.
         return Figure({std::abs(p.x) - 0.5f, p.y});
     }},
    {"Play",
     [](float2 p) {
         return Without(Disc(p, {0, 0}, 0.9f), Polygon(p, {{-0.28f, -0.45f}, {0.5f, 0}, {-0.28f, 0.45f}}));
     }},
    {"Bag",
     [](float2 p) {
         return Union({Box(p, {0, -0.25f}, {0.75f, 0.58f}, 0.2f), std::abs(Disc(p, {0, 0.4f}, 0.36f)) - 0.08f});
     }},
    {"Bubble",
     [](float2 p) {
         return Union(
             {Box(p, {0, 0.15f}, {0.88f, 0.6f}, 0.3f), Polygon(p, {{-0.55f, -0.88f}, {0.1f, -0.3f}, {-0.55f, -0.3f}})});
     }},
    {"Tiles",
     [](float2 p) {
         // Folding both axes makes four tiles out of one.
         return Box(glm::abs(p), {0.45f, 0.45f}, {0.36f, 0.36f}, 0.1f);
     }},
    {"Window",
     [](float2 p) {
         return Without(Box(p, {0, 0}, {0.88f, 0.72f}, 0.15f), Box(p, {0, -0.14f}, {0.72f, 0.42f}, 0.05f));
     }},
    {"Arrow",
     [](float2 p) {
         return Polygon(p, {{0, -0.8f}, {0.8f, 0.6f}, {-0.8f, 0.6f}});
     }},
};

constexpr int k_Side = 96;
// Leaves two clear pixels on each side of a picture, so that filtering does not draw in its
// neighbour.
constexpr int k_Pitch = k_Side + 4;
constexpr int k_Columns = 5;

void Paint(const Picture& picture, Color32* corner, int stride) {
    constexpr float k_HalfSide = k_Side / 2.0f;
    for (int y = 0; y < k_Side; ++y) {
        for (int x = 0; x < k_Side; ++x) {
            // Takes the pixel's middle from 0 to 96 into the cell's -1 to 1, then scales the
            // distance back to pixels, so that the alpha fades over one pixel.
            const float distance = picture.shape((float2(x, y) + 0.5f) / k_HalfSide - 1.0f) * k_HalfSide;
            corner[y * stride + x] = ToColor32({1, 1, 1, 0.5f - distance});
        }
    }
}

} // namespace

/// The atlas "Atlas/Common": white shapes, to be tinted.
void DrawInterface(const std::string& assets) {
    const int count = static_cast<int>(std::size(k_Pictures));
    // The rows are rounded up: 20 pictures fill 4 rows, and one more would add a fifth.
    const int2 size = int2(k_Columns, (count + k_Columns - 1) / k_Columns) * k_Pitch;
    // The clear pixels are white too, so that filtering across an outline does not darken it.
    std::vector<Color32> pixels(static_cast<size_t>(size.x) * size.y, {255, 255, 255, 0});
    std::vector<std::string> sprites;
    for (int i = 0; i < count; ++i) {
        // Picture 7 is in column 2 of row 1, so its corner is at (202, 102).
        const int2 corner = int2(i % k_Columns, i / k_Columns) * k_Pitch + (k_Pitch - k_Side) / 2;
        Paint(k_Pictures[i], &pixels[corner.y * size.x + corner.x], size.x);
        sprites.push_back(
            fmt::format(R"({{"name": "{0}", "rect": [{1}, {2}, {3}, {3}], "border": [{4}, {4}, {4}, {4}]}})",
                        k_Pictures[i].name, corner.x, corner.y, k_Side, k_Pictures[i].border));
    }
    Files::WriteBytes(assets + "/Atlas/CommonSheet.png", EncodePng(pixels, size));
    Files::WriteText(assets + "/Atlas/Common.json",
                     fmt::format(R"({{"$type": "SpriteAtlas", "texture": "Atlas/CommonSheet", "sprites": [{}]}})",
                                 fmt::join(sprites, ",\n")));
}

/// The texture of the atlas "Atlas/Crest".
void DrawCrest(const std::string& assets) {
    constexpr int k_CrestSide = 256;
    constexpr float k_Pixel = 2.0f / k_CrestSide;
    std::vector<Color32> pixels;
    for (int y = 0; y < k_CrestSide; ++y) {
        for (int x = 0; x < k_CrestSide; ++x) {
            pixels.push_back(ToColor32(Crest((float2(x, y) + 0.5f) * k_Pixel - 1.0f, k_Pixel)));
        }
    }
    Files::WriteBytes(assets + "/Atlas/CrestSheet.png", EncodePng(pixels, int2(k_CrestSide)));
}

} // namespace orrin::sample::art
