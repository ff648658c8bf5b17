/*
 * Insets a rectangle on both sides when the screen is clearly wider than 16:9, each time the
 * canvases above it change.
 */
#include "ui/layout/UITuneAdaptor.h"

#include "engine/base/app/Application.h"
#include "engine/canvas/RectangleTransform.h"
#include "engine/scene/types/Describe.h"

namespace orrin {
namespace {

constexpr float k_DesignAspect = 16.0f / 9;
constexpr float k_AspectTolerance = 0.2f;
constexpr float k_DesignWidth = 1920;

} // namespace

void UITuneAdaptor::Describe(TypeBuilder<UITuneAdaptor>& type) {
    type.Base<CanvasBehaviour>().Field("adaptOffset", &UITuneAdaptor::adaptOffset);
}

void UITuneAdaptor::TuneAdaptorInit() const {
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    // The limit is about 1.98, so a screen of 2400 x 1080, at 2.22, goes on.
    if (aspect - k_DesignAspect < k_AspectTolerance) {
        return;
    }
    const Ref<RectangleTransform> saveZone = rectTransform();
    const float width = saveZone->rect().width;
    saveZone->FillParent();
    // With an offset of 100, a width of 2400 gives (2400 - Max(2300, 1920)) / 2, so 50 a side.
    SetRect((width - Max(width - adaptOffset, k_DesignWidth)) / 2);
}

void UITuneAdaptor::SetRect(float value) const {
    const Ref<RectangleTransform> saveZone = rectTransform();
    // The right offset is negated because x grows rightwards.
    saveZone->SetOffsets({value, saveZone->offsetMin().y}, {-value, saveZone->offsetMax().y});
}

} // namespace orrin
