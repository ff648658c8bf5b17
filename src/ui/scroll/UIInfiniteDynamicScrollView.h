#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/canvas/ScrollRectangle.h"

namespace orrin {

/// A scroll rectangle for items of different heights, such as a chat. Only those in view, and one on each side, have
/// objects, which are filled afresh whenever it moves. The content stretches with the view, and the items hang from its
/// upper edge. A horizontal one lays its items out, but shows only the first two.
class UIInfiniteDynamicScrollView : public ScrollRectangle {
public:
    using UpdateCall = std::function<void(int32_t index, int32_t instanceID, Ref<SceneObject> item)>;

    static void Describe(TypeBuilder<UIInfiniteDynamicScrollView>& type);

    /// Shares the sizes. Without `isForceRefresh`, a list that `IsItemFull` keeps its items as they are until it moves.
    void Refresh(std::shared_ptr<const std::vector<float2>> sizeArray, UpdateCall call = {},
                 bool isForceRefresh = false);

    /// Scrolls the item to the start of the view. With no `motionTime` that is at once, and there is no callback.
    void Jump(int32_t index, float motionTime = 0, std::function<void()> jumpEndCall = {});

    /// These fill the items again, counting the window from the lower or the upper edge.
    void Topping() { Rebuild(true); }
    void Bottoming() { Rebuild(false); }

    /// It follows no scrolling until the next `Refresh`.
    void ResetCache() { isInit = false; }
    /// Destroys the items' objects.
    void Release();

    /// From the content's start to the item's; with `isTopping`, from the item's start to the content's end.
    float GetItemTotalLength(int32_t realIndex, bool isTopping = false);
    /// Whether the content is at least twice as high as the view.
    bool IsItemFull() const { return totalContentLenth >= viewRect()->rect().height; }
    int32_t StartIndex() const { return m_StartIndex; }
    int32_t GetViewCount() const { return m_EndIndex - m_StartIndex + 1; }

    Ref<RectangleTransform> itemRect;
    /// The gap between two items.
    float interval = 0;
    /// Resting at the top counts as moving towards the end.
    bool alwaysTop = false;
    /// Told the normalized position after each scroll step, and whether that went towards the end.
    std::function<void(float2 position, bool isTowardsEnd)> onValueChanged;

private:
    void OnWake() override;
    void OnDestroying() override { updateCall = nullptr; }
    void OnScrolled(float2 position);

    Axis axis() const { return vertical ? k_Vertical : k_Horizontal; }
    int32_t itemCount() const { return static_cast<int32_t>(m_Offsets.size()) - 1; }
    void MeasureOffsets();
    void SetContent();
    void Rebuild(bool isTopping);
    void RefreshTopBottomIndex(bool isTopping);
    void FindVerticalWindow(bool isTopping);
    void RefreshItem();
    void SetItemPosition(Ref<RectangleTransform> rt, int32_t realIndex);

    bool isInit = false;
    float normalizedPos = 0;
    /// Shared, so that holding it for a call allocates nothing.
    std::shared_ptr<UpdateCall> updateCall;
    /// How far the content reaches beyond the view.
    float totalContentLenth = 0;
    int32_t m_StartIndex = 0;
    int32_t m_EndIndex = 0;
    std::vector<Ref<RectangleTransform>> listObj;
    std::shared_ptr<const std::vector<float2>> m_DataSizeArray;
    /// Where each item starts, and last the length of all. Measured before each use, since the sizes are the caller's.
    std::vector<float> m_Offsets{0};
};

} // namespace orrin
