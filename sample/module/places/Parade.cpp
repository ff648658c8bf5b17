/*
 * Poses a marching column and two heroes from the time that has passed. The road, the soldiers and
 * the buttons come together in OnGroundLoaded, so March, which reads the road only for a soldier,
 * never meets an empty one. Update moves the view, then the heroes, then the column; the buttons
 * change flags, effects and animations in between.
 */
#include "places/Parade.h"

#include "core/app/OrrinTime.h"
#include "core/util/OrrinExtTransform.h"
#include "places/Soldiers.h"
#include "render/lighting/MapLightingManager.h"
#include "render/roads/LoftRoadBehaviour.h"

namespace orrin::sample {
namespace {

enum Models : uint32_t { k_Keep = 5 };
enum Effects : uint32_t { k_Flame = 1, k_Sparkles, k_Bolt, k_Fireball };

constexpr int k_Companies = 10;
constexpr int k_Ranks = 10;
constexpr int k_Files = 5;
constexpr float k_Spacing = 0.86f;
constexpr float k_Pace = 1.6f;

constexpr float3 k_KeepPlace{0, 0, 3};
constexpr float3 k_BrazierPlaces[] = {{-2.6f, 0, -2},   {2.6f, 0, -2},  {-12, 0, -6}, {12, 0, -6},
                                      {-14, 0, -13.5f}, {3, 0, -17.3f}, {-12, 0, 6}};
constexpr float3 k_WizardPlace{-5, 0, -5};
constexpr float3 k_TrackMiddle{4, 0, -6};
constexpr float k_TrackRadius = 2.2f;
constexpr float k_TrackDegreesPerSecond = 70;
constexpr float k_HeroScale = 1.7f;

constexpr float3 k_FarEye{-8, 21, -46};
constexpr float3 k_FarTarget{-0.7f, 0, -2.5f};
constexpr float3 k_NearEye{-3, 12.5f, -27};
constexpr float3 k_NearTarget{0, 2.2f, -4};
constexpr float k_ZoomSeconds = 0.6f;
constexpr float k_DuskSeconds = 1;

} // namespace

Parade::Figure::Figure(uint32_t modelId, uint32_t animationSet, Ref<Transform> parent)
    : model(ModelObject::Create(modelId, parent, nullptr, true)) {
    animation.SetAnimPlayer(model->AnimPlayer(), false);
    animation.PlayAnim(animationSet);
}

Parade::Figure::~Figure() {
    animation.Clear();
    ReleaseModel(model);
}

void Parade::Figure::Update(float3 position, quaternion heading, float scale) {
    animation.Update();
    // The transform is null until the model has loaded. The animation advances regardless, and the
    // first update after loading puts the model in its place.
    if (model->transform) {
        OrrinExtUtil::SetLocalPose(model->transform, position, heading, float3(scale));
    }
}

Parade::Parade()
    : m_Stage(k_FarEye, k_FarTarget),
      m_Wizard(Soldiers::k_Green, Soldiers::k_Idle, m_Stage.root()),
      m_Champion(Soldiers::k_Red, Soldiers::k_Run, m_Stage.root()) {
    m_Stage.Add("Places/Meadow");
    m_Stage.Add("Parade/Ground", [this](const InstanceHandlerPtr& ground) { OnGroundLoaded(ground->mAsset()); });
    for (const float3 place : k_BrazierPlaces) {
        m_Stage.Add("Parade/Brazier", [this, place](const InstanceHandlerPtr& handler) {
            const Ref<Transform> brazier = handler->mAsset()->transform();
            brazier->SetPosition(place);
            m_NightThings.push_back(brazier->Find("Fire")->sceneObject());
        });
    }
    // The keep gets its place in the callback, because its transform is not there before it has
    // loaded.
    m_Keep = ModelObject::Create(
        k_Keep, m_Stage.root(), [](ModelObject& keep) { keep.transform->SetPosition(k_KeepPlace); }, true);
    m_Champion.model->AddBindModel(Soldiers::k_Sword);
    m_Wizard.model->materialPropSet().PlayMaterialPropAnim(Soldiers::k_Pulse);
}

Parade::~Parade() {
    // The keep and the spells are let go by hand; the figures release their own models afterwards,
    // still before m_Stage, the first member, destroys the root above them.
    m_Spells->Release();
    ReleaseModel(m_Keep);
}

void Parade::OnGroundLoaded(Ref<SceneObject> ground) {
    const auto road = ground->GetComponentBelow<LoftRoadBehaviour>();
    road->LoftAllRoads();
    // The march follows its own copy of the first spline.
    m_Road = road->splines().front();
    m_NightThings.push_back(ground->transform()->Find("Storm")->sceneObject());
    for (int i = 0; i < k_Companies * k_Ranks * k_Files; ++i) {
        // Colours change by company, 50 soldiers at a time: 0 to 49 are blue, 50 to 99 red.
        const bool isBlue = i / (k_Ranks * k_Files) % 2 == 0;
        // A deque grows at its end without moving or copying its figures. A copy would release the
        // same model a second time.
        m_Soldiers.emplace_back(isBlue ? Soldiers::k_Blue : Soldiers::k_Red, Soldiers::k_Run, m_Stage.root());
    }
    AddActions();
}

void Parade::AddActions() {
    const UIPlaceForm& form = UIPlaceForm::Instance();
    form.AddAction("Parade_Night", [this] { ToggleNight(); });
    form.AddAction("Parade_Zoom", [this] { m_IsNear = !m_IsNear; });
    form.AddAction("Parade_Flame", [this] { ToggleFlame(); });
    form.AddAction("Parade_Fireball", [this] { ThrowFireball(); });
    form.AddAction("Parade_Links", [this] { ToggleLinks(); });
}

void Parade::ToggleNight() {
    m_IsNight = !m_IsNight;
    for (const Ref<SceneObject> thing : m_NightThings) {
        thing->SetActive(m_IsNight);
    }
    // The fires and the storm switch at once, while the lights are given k_DuskSeconds.
    MapLightingManager::Instance().SetLightInfo(m_IsNight ? k_Night : k_Day, k_DuskSeconds);
}

void Parade::ToggleFlame() {
    // The handle is the toggle's only state. If the effect does not start, the next press tries
    // again.
    if (m_Flame.IsVaild()) {
        m_Flame.Release();
    } else if (m_Spells->PlayBindEffectLoop(k_Flame, m_Flame)) {
        m_Flame.SetSourcePoint(m_Champion.anchor());
    }
}

void Parade::ThrowFireball() {
    m_Wizard.animation.PlayAnim(Soldiers::k_Attack);
    m_Wizard.animation.QueueAnim(Soldiers::k_Idle);
    // The handle is not kept: once both ends are set, nothing here steers the ball.
    if (EffectHandle fireball; m_Spells->PlayFlyEffect(k_Fireball, fireball)) {
        fireball.SetSourcePoint(m_Wizard.anchor());
        fireball.SetTargetPoint(m_Champion.anchor());
    }
}

void Parade::ToggleLinks() {
    // The first link gets k_Sparkles and the second k_Bolt. The id goes up whichever branch is
    // taken, so each slot keeps its own effect.
    for (uint32_t id = k_Sparkles; EffectHandle & link : m_Links) {
        if (link.IsVaild()) {
            link.Release();
        } else if (m_Spells->PlayBindEffectLoop(id, link)) {
            link.SetSourcePoint(m_Wizard.anchor());
            link.SetTargetPoint(EffectPlayerPointInfo::Create(m_Champion.model->GetBindPointTransform("P_Hand")));
        }
        ++id;
    }
    // The first link decides for both, here and in MoveHeroes, so he stands idle for just as long
    // as he is held in place.
    m_Champion.animation.PlayAnim(m_Links[0].IsVaild() ? Soldiers::k_Idle : Soldiers::k_Run);
}

void Parade::Update() {
    m_Seconds += OrrinTime::deltaTime;
    // Runs from 0 to 1 in 0.6 seconds. A press halfway turns it round from where it is, without a
    // jump.
    m_Zoom = Clamp01(m_Zoom + (m_IsNear ? 1 : -1) * OrrinTime::deltaTime / k_ZoomSeconds);
    // Slows the view at both ends: 0.25 becomes about 0.16, while 0.5 stays 0.5.
    const float eased = glm::smoothstep(0.0f, 1.0f, m_Zoom);
    m_Stage.Look(Lerp(k_FarEye, k_NearEye, eased), Lerp(k_FarTarget, k_NearTarget, eased));
    MoveHeroes();
    March();
}

void Parade::MoveHeroes() {
    // A lightning keeps the ends that it began with, so it holds its victim still.
    m_ChampionDegrees += m_Links[0].IsVaild() ? 0 : k_TrackDegreesPerSecond * OrrinTime::deltaTime;
    // One turn gives both his place on the circle and his heading. At 0 degrees he is at x = 4 -
    // 2.2 = 1.8, and a lap takes about 5 seconds.
    const quaternion lap = AngleAxis(m_ChampionDegrees, k_Up);
    const float3 champion = k_TrackMiddle - lap * k_Right * k_TrackRadius;
    m_Champion.Update(champion, lap, k_HeroScale);
    // Uses the champion's new place, so the wizard's gaze does not lag a frame behind.
    m_Wizard.Update(k_WizardPlace, LookRotation(Normalize(champion - k_WizardPlace)), k_HeroScale);
}

void Parade::March() {
    for (int i = 0; Figure & soldier : m_Soldiers) {
        // Soldier 68 is in company 68 / 50 = 1, rank 13 % 10 = 3 and file 3 - 2 = 1, one to the
        // right of the middle. The file is worked out last because it also steps i.
        const int company = i / (k_Ranks * k_Files);
        const int rank = i / k_Files % k_Ranks;
        const int file = i++ % k_Files - k_Files / 2;
        // Ranks are 0.86 apart and companies a tenth of a lap. On a road 100 long, after 10
        // seconds, rank 3 of company 1 is at (16 + 2.58) / 100 + 0.1, about 0.286 of a lap.
        const float laps = (m_Seconds * k_Pace + rank * k_Spacing) / m_Road->length() + company / float{k_Companies};
        // Only the part of a lap is kept, so 3.2 laps and 0.2 laps are the same spot.
        const Spline::Point point = m_Road->Evaluate(std::fmod(laps, 1.0f));
        // The file's offset is turned with the road, so the ranks stay square to it in the bends.
        const quaternion heading = LookRotation(Normalize(point.tangent));
        soldier.Update(point.position + heading * k_Right * (file * k_Spacing), heading);
    }
}

} // namespace orrin::sample
