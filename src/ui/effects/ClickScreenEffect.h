#pragma once

#include <optional>

#include "engine/canvas/CanvasBehaviour.h"
#include "engine/canvas/RectangleTransform.h"

namespace orrin {

/// Plays a small effect wherever the screen is tapped. There is one: a second destroys its own object.
class ClickScreenEffect : public CanvasBehaviour {
public:
    static void Describe(TypeBuilder<ClickScreenEffect>& type);

    /// At a point of the screen. When all instances are busy, the one nearest to its end starts again.
    void PlayEffect(float2 pos);

    /// A rectangle.
    Ref<SceneObject> prefab;
    /// Seconds for which an instance stays active.
    float lifeTime = 1;
    int32_t maxCount = 3;
    /// The sorting of the instances' renderers.
    std::string layerName = "Loading";
    int32_t sortingOrder = 100;
    /// A tap takes at most this many seconds, and moves less than this many pixels.
    float clickLimitTime = 0.2f;
    float dragDistLimit = 20;

private:
    /// As a time that is left: nothing is running.
    static constexpr float k_Idle = -1;

    struct ClickEffectObject {
        void Active(float2 pos, float timeLen);
        void Update(float deltaTime);
        void Stop();

        float lifeTime = k_Idle;
        Ref<SceneObject> gameObject;
        Ref<RectangleTransform> transform;
    };

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisabled() override;

    ClickEffectObject CreateObject() const;
    void CheckStart();
    void CheckEnd(float deltaTime);

    static Ref<ClickScreenEffect> m_instance;

    float clickLifeTime = k_Idle;
    float2 clickStartMousePos{};
    std::vector<ClickEffectObject> objects;
};

} // namespace orrin
