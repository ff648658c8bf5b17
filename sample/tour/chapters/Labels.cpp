/*
 * Checks that labels drawn by the UI camera sit on points of the world seen by the main camera.
 * Both are turned into screen pixels and compared there, as the two cameras share no other space.
 * The visit then taps a label, has the marker checked a second time after a call, and sees that
 * the labels go when the place is left.
 */
#include "engine/canvas/RectangleTransform.h"
#include "render/hud/HUDCanvas.h"
#include "render/hud/components/HUDSpriteRenderComponent.h"
#include "tour/chapters/Chapters.h"
#include "ui/forms/UIFrameWork.h"
#include "world/camera/CameraManager.h"

namespace orrin::sample {
namespace {

float2 OnScreen(float3 pointOfUI) {
    return float2(UIFrameWork::Instance().uiCamera->WorldToScreenPoint(pointOfUI));
}

float2 PixelOf(std::string_view name) {
    return OnScreen(Tour::Find(name)->transform()->position());
}

bool IsOnBoundPoint(std::string_view name, const HUDCanvas& label) {
    // The offset belongs to the point, so a label floating above its model is compared with that
    // raised spot. The tolerance is one pixel.
    const float3 point = label.BindPosition() + label.GetWorldPosOffset();
    return Distance(PixelOf(name), float2(CameraManager::Instance().mainCamera->WorldToScreenPoint(point))) < 1;
}

float HealthOf(const std::string& name) {
    return Tour::Find(name + "/Bar")->GetComponent<HUDSpriteRenderComponent>()->sliderValue();
}

float PlateWidthOf(const std::string& name) {
    return RectangleTransform::Of(Tour::Find(name + "/Plate")->transform())->rect().width;
}

void CheckMarker() {
    const Ref<HUDCanvas> marker = Tour::Find("Arrow")->GetComponentAbove<HUDCanvas>();
    Tour::Check(IsOnBoundPoint("Arrow", *marker), "the marker's arrow is on its point");
    // Having the arrow on its point is not enough: the four corners of the whole marker must also
    // lie within 1280 by 720.
    for (const float3 corner : RectangleTransform::Of(marker->transform())->worldCorners()) {
        Tour::Check(Rect::FromMinMax({}, Tour::k_ScreenSize).Contains(OnScreen(corner)), "the marker is on the screen");
    }
}

} // namespace

void VisitLabels(Tour& tour) {
    tour.Tap("Labels");
    const Ref<HUDCanvas> marta = tour.WaitFor("Marta")->GetComponent<HUDCanvas>();
    const float3 start = marta->BindPosition();
    tour.RunSeconds(1);
    // Both halves are needed: a label whose model stood still would pass the second test without
    // having followed anything.
    Tour::Check(marta->BindPosition() != start && IsOnBoundPoint("Marta", *marta), "a label follows its model");
    Tour::Check(PlateWidthOf("Edmund the Brave") > PlateWidthOf("Marta") + 100, "a plate fits its name");
    const Ref<HUDCanvas> behind = Tour::Find("花木兰")->GetComponent<HUDCanvas>();
    Tour::Check(marta->GetSortingOrder().CompareTo(behind->GetSortingOrder()) > 0, "the nearer label lies on top");
    CheckMarker();
    tour.Picture("labels");

    const float health = HealthOf("Marta");
    // Aims at the plate through the same projection as the checks, so the tap lands where the
    // label is drawn at this moment.
    tour.TapAt(PixelOf("Marta/Plate"));
    Tour::Check(HealthOf("Marta") < health, "a tap on a label runs its click");
    tour.Tap("Labels_Call");
    tour.RunFrames(8);
    CheckMarker();
    tour.Picture("labels-struck");
    tour.BackToMenu();
    // The reference itself turns empty once its object is destroyed, so this proves more than a
    // label that is merely inactive.
    Tour::Check(!marta, "the labels go with the place");
}

} // namespace orrin::sample
