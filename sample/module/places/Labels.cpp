/*
 * Moves labelled runners round a ring, and hands one marker back and forth between two sentries.
 * Update drives the runners' pose, health and damage numbers, but only the animation of the
 * sentries, who stand still. The stage is the first member, so the figures release their models
 * before its root is destroyed.
 */
#include "places/Labels.h"

#include "core/app/OrrinTime.h"
#include "places/Soldiers.h"
#include "render/models/AnimState.h"
#include "render/models/ModelObject.h"
#include "ui/text/ITextObjectExtension.h"
#include "world/camera/CameraManager.h"

namespace orrin::sample {
namespace {

struct Name {
    const char* text;
    const char* icon;
    float health;
    /// Where on the ring it starts.
    float degrees;
};

constexpr Name k_Names[] = {
    {"Marta", "Sword", 1, -30},   {"花木兰", "Star", 0.8f, -14}, {"Edmund the Brave", "Shield", 0.6f, 70},
    {"赵云", "Flag", 0.35f, 130}, {"Oskar", "Gem", 0.9f, 200},   {"穆桂英", "Sword", 0.5f, 265}};

constexpr float k_RingRadius = 3.4f;
constexpr float k_DegreesPerSecond = 24;
constexpr int k_Damage = 30;
constexpr float k_HealingPerSecond = 0.02f;
constexpr float k_DamageSeconds = 1;

} // namespace

struct Labels::Figure {
    Figure(Ref<Transform> parent, Soldiers::Model id, Soldiers::Animation animation)
        : place(SceneObject::Create("Figure", parent)->transform()),
          model(ModelObject::Create(id, place, nullptr, true)) {
        model->AddBindModel(Soldiers::k_Sword);
        anim.SetAnimPlayer(model->AnimPlayer(), false);
        anim.PlayAnim(animation);
    }

    ~Figure() {
        // The animation plays on the model's player, so it lets go before the model does.
        anim.Clear();
        ReleaseModel(model);
    }

    Ref<Transform> place;
    std::shared_ptr<ModelObject> model;
    AnimState anim;
};

// Its click action captures `this`, so a runner must stay at one address; the std::list sees to
// that.
struct Labels::Runner : Figure {
    Runner(Ref<Transform> parent, const Name& name, bool isBlue)
        : Figure(parent, isBlue ? Soldiers::k_Blue : Soldiers::k_Red, Soldiers::k_Run),
          label(place, name.text, name.icon, isBlue ? UnitLabel::k_Blue : UnitLabel::k_Red),
          degrees(name.degrees),
          health(name.health) {
        label.SetOnClick([this] { Strike(); });
        // No time passes, but he gets his place and his health bar before the first frame.
        Update(0);
    }

    void Strike() {
        // From 0.35 one strike leaves 0.05, and the next stops at 0. Healing makes up for a full
        // strike in 15 seconds.
        health = Max(health - k_Damage / 100.0f, 0.0f);
        // Replaces a number that is still showing, and the age starts again with it.
        damage.emplace("HUD/Damage", nullptr);
        ITextObjectExtension::SetText(damage->text("Text"), -k_Damage);
        damageAge = 0;
    }

    void Update(float seconds) {
        degrees += k_DegreesPerSecond * seconds;
        const quaternion heading = FromEuler({0, degrees, 0});
        // One angle gives both place and heading: at 0 degrees he is at x = -3.4 and looks along
        // the ring, not at its middle. A lap takes 360 / 24 = 15 seconds.
        place->SetPositionAndRotation(heading * float3(-k_RingRadius, 0, 0), heading);
        anim.Update();
        health = Min(health + k_HealingPerSecond * seconds, 1.0f);
        label.ShowHealth(health);
        damageAge += seconds;
        if (damageAge > k_DamageSeconds) {
            damage.reset();
        } else if (damage) {
            // Bound anew at each update because the offset changes: the number rises from 0.4 to 1
            // in its one second.
            damage->canvas()->BindObject(place, {0.9f, 0.4f + 0.6f * damageAge, 0});
        }
    }

    UnitLabel label;
    float degrees;
    float health;
    std::optional<Label> damage;
    float damageAge = 0;
};

Labels::Labels() {
    m_Stage.Add("Places/Meadow");
    for (const Name& name : k_Names) {
        // The size is read before the runner is added, so the first is blue, the second red, and
        // so on.
        m_Runners.emplace_back(m_Stage.root(), name, m_Runners.size() % 2 == 0);
    }
    for (const float3 post : {float3(5.6f, 0, -2), float3(-7.6f, 0, 2.5f)}) {
        const Figure& sentry = m_Sentries.emplace_back(m_Stage.root(), Soldiers::k_Green, Soldiers::k_Idle);
        sentry.place->SetPositionAndRotation(post, LookRotation(Normalize(-post - 6.0f * k_Forward)));
    }
    // The marker chooses its side when it is bound, so the camera must be in place.
    CameraManager::Instance().SyncVirtualCamera();
    ITextObjectExtension::SetText(m_Marker.text("Text"), "Labels_Report");
    CallNextSentry();
    UIPlaceForm::Instance().AddAction("Labels_Call", [this] { CallNextSentry(); });
}

Labels::~Labels() = default;

void Labels::Update() {
    for (Runner& runner : m_Runners) {
        runner.Update(OrrinTime::deltaTime);
    }
    for (Figure& sentry : m_Sentries) {
        sentry.anim.Update();
    }
}

void Labels::CallNextSentry() {
    // Moves the node itself, so no figure is copied. The constructor's own call already brings the
    // second sentry to the front.
    m_Sentries.splice(m_Sentries.end(), m_Sentries, m_Sentries.begin());
    m_Marker.canvas()->BindObject(m_Sentries.front().place, {0, 1.45f, 0});
}

} // namespace orrin::sample
