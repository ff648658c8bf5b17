#pragma once

#include <deque>

#include "engine/splines/Spline.h"
#include "forms/UIPlaceForm.h"
#include "fx/effects/EffectPlayer.h"
#include "places/Stage.h"
#include "render/models/AnimState.h"
#include "render/models/ModelObject.h"

namespace orrin::sample {

/// Five hundred soldiers march round a keep, by day or by night. In its yard a wizard tries his spells on a champion.
class Parade final : public Place {
public:
    Parade();
    ~Parade() override;

    void Update() override;

private:
    /// An animated model.
    struct Figure {
        Figure(uint32_t modelId, uint32_t animationSet, Ref<Transform> parent);
        ~Figure();

        void Update(float3 position, quaternion heading, float scale = 1);
        /// One that is taken before the model has loaded follows nothing.
        EffectPlayerPointInfo anchor() const { return EffectPlayerPointInfo::Create(model.get()); }

        std::shared_ptr<ModelObject> model;
        AnimState animation;
    };

    void OnGroundLoaded(Ref<SceneObject> ground);
    void AddActions();
    void ToggleNight();
    void ToggleFlame();
    void ThrowFireball();
    void ToggleLinks();
    void MoveHeroes();
    void March();

    Stage m_Stage;
    std::shared_ptr<ModelObject> m_Keep;
    std::deque<Figure> m_Soldiers;
    Figure m_Wizard;
    Figure m_Champion;
    std::shared_ptr<EffectPlayer> m_Spells = EffectPlayer::Create({});
    EffectHandle m_Flame;
    std::array<EffectHandle, 2> m_Links;
    std::optional<Spline> m_Road;
    /// The fires and the storm.
    std::vector<Ref<SceneObject>> m_NightThings;
    bool m_IsNight = false;
    float m_Seconds = 0;
    float m_ChampionDegrees = 0;
    bool m_IsNear = false;
    /// From 0, with the whole ground in view, to 1, in the yard.
    float m_Zoom = 0;
};

} // namespace orrin::sample
