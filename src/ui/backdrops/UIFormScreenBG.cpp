/*
 * Borrows an item from the form manager, puts a screen capture or a veil on it, and reports when
 * the form may show. `BeginPreShow` takes the item and asks for a capture; the answer comes
 * through `OnCaptureScreen` and ends in `CaptureEnd`. Release may happen in between, so
 * `m_isReleased` decides whether an arriving picture is shown or given back.
 */
#include "ui/backdrops/UIFormScreenBG.h"

#include "core/util/ShaderUtil.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/gfx/resources/RenderTexture.h"
#include "engine/scene/types/Describe.h"
#include "ui/forms/UIFrameWork.h"
#include "ui/forms/UIItem.h"

namespace orrin {

namespace {

// These index the item's component entries, so they must match the order in which the item lists
// its canvas and its image.
constexpr int k_CanvasEntry = 0;
constexpr int k_PictureEntry = 1;
constexpr int k_StepsBelowForm = 2;

} // namespace

void UIFormScreenBG::Describe(TypeBuilder<UIFormScreenBG>& type) {
    type.Base<UIEmptyRaycast>()
        .Field("m_BlurQuality", &UIFormScreenBG::m_BlurQuality)
        .Field("m_TargetCamera", &UIFormScreenBG::m_TargetCamera);
}

void UIFormScreenBG::BeginPreShow() {
    SetReleased(false);
    // A repeated call without a release keeps the item, so readiness must be reset here for the
    // form to wait for the new picture.
    m_IsReadly = false;
    if (ShaderUtil::CopyColorEnable()) {
        CapturedScreen::Request(this);
    } else {
        CaptureEnd();
    }
}

void UIFormScreenBG::SetLayer(std::string_view layerName, int sortingOrder) {
    if (const auto canvas = m_ScreenTextureItem ? m_ScreenTextureItem->GetComponent<Canvas>(k_CanvasEntry) : nullptr) {
        canvas->SetSortingLayerName(layerName);
        // A form at order 10 gets its backdrop at 8. Without an item nothing is set, so the layer
        // has to be given after `BeginPreShow`.
        canvas->SetSortingOrder(sortingOrder - k_StepsBelowForm);
    }
}

void UIFormScreenBG::OnCaptureScreen(const AssetRef<RenderTexture>& renderTexture) {
    m_CapturedRT.Hold(renderTexture);
    CaptureEnd();
}

void UIFormScreenBG::SetReleased(bool released) {
    // Makes repeated calls harmless: a release followed by destruction returns the item once.
    if (std::exchange(m_isReleased, released) == released) {
        return;
    }
    if (released) {
        m_IsReadly = false;
        // The image lets go of the texture before the texture returns to the pool.
        GiveItemBack();
        m_CapturedRT.Release();
    } else {
        TakeItem();
    }
}

void UIFormScreenBG::CaptureEnd() {
    if (m_isReleased) {
        // The late picture is already held by now, so it has to be given back here.
        m_CapturedRT.Release();
        return;
    }
    m_IsReadly = true;
    if (const Ref<RawImage> image = picture()) {
        const bool canCapture = ShaderUtil::CopyColorEnable();
        image->SetEnabled(true);
        image->SetTexture(canCapture ? m_CapturedRT.texture() : nullptr);
        image->SetColor(canCapture ? color() : CapturedScreen::k_Veil);
    }
}

Ref<RawImage> UIFormScreenBG::picture() const {
    return m_ScreenTextureItem ? m_ScreenTextureItem->GetComponent<RawImage>(k_PictureEntry) : nullptr;
}

void UIFormScreenBG::TakeItem() {
    m_ScreenTextureItem = UIFrameWork::Instance().GetScreenTextureItem();
    const Ref<RawImage> image = picture();
    image->SetTexture(m_CapturedRT.texture());
    // Stays hidden until `CaptureEnd` has something to show.
    image->SetEnabled(false);
    image->SetColor(color());
}

void UIFormScreenBG::GiveItemBack() {
    // An idle item must not keep the picture's memory alive.
    if (const Ref<RawImage> image = picture()) {
        image->SetTexture(nullptr);
    }
    if (const Ref<UIItem> item = std::exchange(m_ScreenTextureItem, nullptr)) {
        UIFrameWork::Instance().ReleaseScreenTextureItem(item);
    }
}

} // namespace orrin
