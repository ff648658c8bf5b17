/*
 * Takes wrapper objects from the GameObjectPool, releases them and looks at their scene objects
 * afterwards, which must have lost the settings of the last use.
 */
#include "core/objects/GameObjectPool.h"
#include "core/util/LayerUtil.h"
#include "engine/anim/Animator.h"
#include "render/batched/CustomMeshRenderer.h"
#include "render/models/AnimatorPlayer.h"
#include "render/models/GameObjectAnimator.h"
#include "render/objects/GameObjectRenderer.h"
#include "support/FrameworkTest.h"

namespace orrin::test {
namespace {

using RenderWrappers = FrameworkTest;

TEST_F(RenderWrappers, ARendererIsEnabledAndOnItsParentsLayerOnlyWhileItIsOut) {
    const Ref<SceneObject> parent = SceneObject::Create();
    parent->SetLayer(LayerUtil::Layer_UIModel);
    const auto wrapper =
        GameObjectPool::Instance()->GetObject<GameObjectRenderer>(GameObjectType::Renderer, parent->transform());
    const Ref<CustomMeshRenderer> renderer = wrapper->gameObject->GetComponent<CustomMeshRenderer>();
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(wrapper->gameObject->layer(), LayerUtil::Layer_UIModel);

    // The wrapper's gameObject can still be read after the release, as it is given back and not
    // destroyed.
    wrapper->Release();
    EXPECT_FALSE(renderer->enabled());
    EXPECT_EQ(wrapper->gameObject->layer(), LayerUtil::Layer_SceneRender);
}

TEST_F(RenderWrappers, AnAnimatorGoesBackDisabledAndEmptyEvenWhenPaused) {
    const auto wrapper = GameObjectPool::Instance()->GetObject<GameObjectAnimator>(GameObjectType::Animator, nullptr);
    const Ref<Animator> animator = wrapper->gameObject->GetComponent<Animator>();
    wrapper->AnimatorPlayer()->SetupAnimatorController(MakeAsset<AnimatorController>());
    // Pausing first leaves the animator in another state than running, and the release must end
    // the same from there.
    wrapper->AnimatorPlayer()->Pause();
    EXPECT_TRUE(animator->controller());

    wrapper->Release();
    // One condition for three: the check fails if the animator is enabled, still has its
    // controller, or the wrapper still has its player.
    EXPECT_FALSE(animator->enabled() || animator->controller() || wrapper->AnimatorPlayer());
}

} // namespace
} // namespace orrin::test
