/*
 * Draws the bar by writing the displayed value, unclamped here, into the fill amount of a main
 * image and of further ones, skipping empty references, whenever UIProgress calls RefreshValue().
 */
#include "ui/widgets/UIProgressProfiled.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

void UIProgressProfiled::Describe(TypeBuilder<UIProgressProfiled>& type) {
    type.Base<UIProgress>()
        .Field("fillImage", &UIProgressProfiled::fillImage)
        .Field("subFills", &UIProgressProfiled::subFills);
}

void UIProgressProfiled::RefreshValue() {
    if (fillImage) {
        fillImage->SetFillAmount(m_value);
    }
    for (const Ref<Image> subFill : subFills) {
        if (subFill) {
            subFill->SetFillAmount(m_value);
        }
    }
}

} // namespace orrin
