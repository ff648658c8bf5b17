/*
 * Sets up the scene that the canvas tests share: a root with canvas, raycaster and event system,
 * and helpers to put boxes and images on it. SetUp must run before AddImage, which falls back to
 * root as parent.
 */
#pragma once

#include "engine/base/app/Application.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRaycaster.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/input/events/EventSystem.h"
#include "support/EngineTest.h"

namespace orrin::test {

/// A rectangle given from its parent's bottom left corner.
inline Ref<RectangleTransform> AddBox(Ref<Transform> parent, Rect place, std::string name = "Box") {
    const Ref<RectangleTransform> box = RectangleTransform::Create(std::move(name), parent);
    // With both anchors in the corner, the offsets are plain parent coordinates and the box keeps
    // its size when the parent is resized.
    box->SetAnchors({0, 0}, {0, 0});
    box->SetOffsets(place.min(), place.max());
    return box;
}

template <class T>
Ref<T> Add(Ref<Component> beside) {
    return beside->sceneObject()->AddComponent<T>();
}

/// An overlay canvas of 1000 by 800 units, one to a pixel, that takes pointer events.
class CanvasFixture : public EngineTest {
protected:
    void SetUp() override {
        Screen::SetResolution(1000, 800, false);
        root = RectangleTransform::Create("Canvas");
        Add<CanvasRaycaster>(root);
        // Adding the raycaster has brought the canvas along, so it is fetched and not added.
        canvas = root->GetComponent<Canvas>();
        events = Add<EventSystem>(root);
    }

    Ref<Image> AddImage(Rect place, Ref<Transform> parent = nullptr, std::string name = "Image") {
        return Add<Image>(AddBox(parent ? parent : Ref<Transform>(root), place, std::move(name)));
    }

    Ref<RectangleTransform> root;
    Ref<Canvas> canvas;
    Ref<EventSystem> events;
};

} // namespace orrin::test
