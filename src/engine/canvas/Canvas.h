#pragma once

#include <memory>
#include <string_view>

#include "engine/canvas/CanvasBehaviour.h"
#include "engine/scene/ActiveList.h"

namespace orrin::engine {

class Camera;
class CanvasContent;
class CanvasBatcher;

enum class CanvasMode {
    /// Over all that the cameras draw. World units are screen pixels.
    Overlay,
    /// In front of the world camera, which draws it; an overlay while there is none.
    Camera,
};

/// Draws the graphics at and below its object in hierarchy order, and takes its place among the other renderers by
/// sorting layer and order. Disabling it hides everything below, other canvases too, and disables nothing.
///
/// The topmost canvas is the root: it sizes and places its own rectangle to cover the screen, and its mode and camera
/// hold for the canvases nested in it. A nested one is drawn as part of the one above, unless it overrides the sorting.
class Canvas final : public CanvasBehaviour {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// Fits the canvases to the screen and rebuilds all dirty layouts and graphics now, instead of late in the frame.
    static void UpdateAll();

    Canvas();
    ~Canvas() override;

    bool isRootCanvas() const { return rootCanvas() == this; }
    Ref<Canvas> rootCanvas() const;

    /// The getters answer for the root.
    CanvasMode mode() const { return rootCanvas()->m_Mode; }
    void SetMode(CanvasMode mode) { Change(m_Mode, mode); }
    Ref<Camera> worldCamera() const { return rootCanvas()->m_WorldCamera; }
    void SetWorldCamera(Ref<Camera> camera) { Change(m_WorldCamera, camera); }
    float planeDistance() const { return rootCanvas()->m_PlaneDistance; }
    void SetPlaneDistance(float distance) { Change(m_PlaneDistance, distance); }
    /// The camera through which screen points map onto it; empty for an overlay.
    Ref<Camera> eventCamera() const { return mode() == CanvasMode::Camera ? worldCamera() : nullptr; }
    /// Screen pixels for each canvas unit.
    float scaleFactor() const;

    bool overrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool overrides) { Change(m_OverrideSorting, overrides); }
    /// These count only for a root, or while the sorting is overridden.
    int sortingLayerId() const { return m_SortingLayer; }
    void SetSortingLayerId(int id);
    std::string_view sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// The canvas that draws this one's graphics: itself or one above. Empty while this one is hidden.
    Ref<Canvas> drawingCanvas() const;

private:
    friend class CanvasDrawer;
    friend class CanvasLoop;
    friend class CanvasRaycaster;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroying() override;

    Ref<Canvas> parentCanvas() const;
    void FitToScreen();
    /// Brings what it draws up to date with the graphics.
    void PrepareDrawing();
    void NoteChange();

    template <class V>
    void Change(V& field, V value) {
        if (std::exchange(field, value) != value) {
            NoteChange();
        }
    }

    CanvasMode m_Mode = CanvasMode::Overlay;
    Ref<Camera> m_WorldCamera;
    float m_PlaneDistance = 100;
    bool m_OverrideSorting = false;
    int m_SortingLayer = 0;
    int m_SortingOrder = 0;

    ActiveList<Canvas>::Entry m_Entry;
    std::unique_ptr<CanvasContent> m_Content;
    std::unique_ptr<CanvasBatcher> m_Batcher;
};

} // namespace orrin::engine
