#pragma once

#include <memory>

#include "core/app/SingletonObj.h"
#include "core/containers/SortList.h"
#include "world/gestures/CustomGesture.h"

namespace orrin {

namespace engine {
class GestureRecognizer;
class ScaleGestureRecognizer;
} // namespace engine

class ClickGestureRecognizer;
class DragGestureRecognizer;

/// Gives each click, drag and pinch to one receiver: they are asked from the highest order down, the oldest first among
/// equals, and the first that accepts holds the gesture to its end. Main thread only.
class GestureManager : public SingletonObj<GestureManager> {
public:
    /// It leaves by itself when it is destroyed. Adding it again is a warning.
    void AddGesture(CustomGesture* gesture) { m_TotalGesture.Add(&Deref(gesture)); }
    /// It loses what it holds, unannounced. Harmless at any time.
    void RemoveGesture(CustomGesture* gesture);

    /// In inches: how far a click may wander, and how far a drag must go to begin.
    void SetClickAndDragThreshold(float clickThreshold, float dragThreshold) const;

    /// Whether the focus is strictly inside the screen. Any other change of state is dropped.
    static bool IsVaildGesture(const GestureRecognizer& gesture);

    /// Null unless the manager is created.
    std::shared_ptr<DragGestureRecognizer> DragGesture;
    std::shared_ptr<ScaleGestureRecognizer> ScaleGesture;
    std::shared_ptr<ClickGestureRecognizer> ClickGesture;

private:
    void OnCreate() override;
    void OnRelease() override;

    template <class Recognizer>
    std::shared_ptr<Recognizer> AddRecognizer(void (GestureManager::*dispatch)(Recognizer&));
    template <class Receiver, class Accepts>
    CustomGesture* FindHolder(Accepts accepts) const;

    void DispatchDrag(DragGestureRecognizer& drag);
    void DispatchScale(ScaleGestureRecognizer& scale);
    void DispatchClick(ClickGestureRecognizer& click);
    void BeginDrag(const DragGestureRecognizer& drag);
    void UpdateDrag(float2 focus, float2 delta) const;
    void BeginClick(ClickGestureRecognizer& click);
    void TellLongClick(void (IGestureClick::*message)(float, float), const ClickGestureRecognizer& click,
                       float2 focus) const;

    SortList<CustomGesture*> m_TotalGesture;
    CustomGesture* m_CurDrag = nullptr;
    CustomGesture* m_CurClick = nullptr;
    CustomGesture* m_CurScale = nullptr;
};

} // namespace orrin
