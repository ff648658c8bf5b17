/*
 * Times a frame of a canvas form when nothing changes, when one label changes and when every
 * graphic is marked dirty, the last being the baseline for the other two. RunForm builds a Form,
 * then in each iteration clears the recording device's counts, applies the change and runs a
 * frame. Form keeps references to its graphics so that the changes can reach them.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/gfx/device/RecordingDevice.h"
#include "engine/gfx/resources/Sprite.h"
#include "engine/host/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/DistanceFieldText.h"
#include "support/Bench.h"

namespace orrin::bench {
namespace {

/// 500 objects from one atlas and one font: 125 cells, each a sliced frame with an icon and two labels on it.
class Form : NonCopyable {
public:
    Form() {
        constexpr int k_Cells = 125;
        constexpr int k_Columns = 10;
        // Frame and icon are the two 32 by 32 halves of this one texture.
        const AssetRef<Texture> atlas = MakeAsset<Texture>(64, 32);
        const AssetRef<Sprite> frame = MakeAsset<Sprite>(atlas, Rect{0, 0, 32, 32}, float4(8));
        const AssetRef<Sprite> icon = MakeAsset<Sprite>(atlas, Rect{32, 0, 32, 32});
        for (int i = 0; i < k_Cells; ++i) {
            // Ten columns, with cells 125 by 55 apart; the integer division gives the row. Cell 0
            // lies at (-560, -330), and cell 124, in column 4 of row 12, at (-60, 330).
            const float2 place = float2(i % k_Columns, i / k_Columns) * float2(125, 55) - float2(560, 330);
            const Ref<Image> cell = Add<Image>(m_Canvas->transform(), place, {120, 50});
            cell->SetSprite(frame);
            cell->SetImageType(ImageType::Sliced);
            Add<Image>(cell->transform(), {-40, 0}, {32, 32})->SetSprite(icon);
            AddLabel(cell->transform(), {20, 12}, "Iron ore");
            // Overwritten for each cell, so it ends up as the second label of the last one.
            m_Counter = AddLabel(cell->transform(), {20, -12}, "12345");
        }
    }
    ~Form() { m_Canvas->sceneObject()->DestroyImmediately(); }

    void Count() {
        constexpr std::u16string_view k_Digits = u"01234567890123";
        // Slides a window of five over 14 digits: after "23456" comes "34567". The offset is at
        // most 9, and 9 + 5 = 14, so the window stays inside. The length is constant while the
        // text differs from one call to the next.
        m_Counter->SetCharacters(k_Digits.substr(++m_Count % 10, 5));
    }

    void MarkAllDirty() const {
        for (const Ref<Graphic> graphic : m_Graphics) {
            graphic->SetAllDirty();
        }
    }

private:
    template <class T>
    Ref<T> Add(Ref<Transform> parent, float2 position, float2 size) {
        const Ref<RectangleTransform> rectangle = RectangleTransform::Create("Part", parent);
        rectangle->SetAnchoredPosition(position);
        rectangle->SetSizeDelta(size);
        const Ref<T> graphic = rectangle->sceneObject()->AddComponent<T>();
        // MarkAllDirty walks this list, so a graphic added in some other way would not be marked.
        m_Graphics.push_back(graphic);
        return graphic;
    }

    Ref<DistanceFieldText> AddLabel(Ref<Transform> parent, float2 position, std::string_view text) {
        const Ref<DistanceFieldText> label = Add<DistanceFieldText>(parent, position, {76, 22});
        label->SetFontSize(14);
        label->SetText(text);
        return label;
    }

    // Initialised before the constructor's body runs, which hangs the cells from it.
    Ref<Canvas> m_Canvas = SceneObject::Create()->AddComponent<Canvas>();
    std::vector<Ref<Graphic>> m_Graphics;
    Ref<DistanceFieldText> m_Counter;
    size_t m_Count = 0;
};

void RunForm(benchmark::State& state, void (*change)(Form&)) {
    Form form;
    RecordingDevice::Counts& counts = RecordingDevice::Current().counts;
    Measure(state, [&] {
        // Cleared per iteration, so the draws reported at the end are those of the last frame, not
        // a sum over the run.
        counts = {};
        change(form);
        FrameLoop::RunFrame();
    });
    state.counters["draws"] = static_cast<double>(counts.draws);
}

void ChangeNothing(Form&) {}

void ChangeOneLabel(Form& form) {
    form.Count();
}

void ChangeEverything(Form& form) {
    form.MarkAllDirty();
}

ORRIN_BENCHMARK("Canvas/Idle", RunForm, ChangeNothing);
ORRIN_BENCHMARK("Canvas/Idle/baseline", RunForm, ChangeEverything);
ORRIN_BENCHMARK("Canvas/OneLabel", RunForm, ChangeOneLabel);
ORRIN_BENCHMARK("Canvas/OneLabel/baseline", RunForm, ChangeEverything);

} // namespace
} // namespace orrin::bench
