/*
 * Drives forms through opening, closing, covering, caching and failing loads, and checks the order
 * of what they report. Probe forms and parts call Tell, which passes "name.hook" to the global
 * g_OnHook; the fixture's constructor points that at a lambda which records it. Events arrive
 * through OnEvent and go the same way, so hooks and events form one sequence. A test makes a form
 * with AddForm, moves time on with RunFrames or RunSeconds, and compares what TakeHooks hands
 * over. Once plants an action inside a hook, for changes that come in the middle of an open or a
 * close.
 */
#include "FormsTest.h"

#include "core/loop/GCObjectManager.h"
#include "core/util/LayerUtil.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/types/Describe.h"
#include "ui/backdrops/UIBackground3D.h"
#include "world/camera/CameraStackManager.h"

namespace orrin::test {

using testing::Contains;
using testing::ElementsAre;

// Binds the JSON key "waits" to the field, which is how the number given to Part reaches a part
// made from a template.
void ProbePart::Describe(TypeBuilder<ProbePart>& type) {
    type.Field("waits", &ProbePart::waits);
}

// ProbePart is registered before a test can load a template that names it by "$type".
FormsTest::FormsTest() {
    TypeRegistry::Register<ProbePart>();
    for (const uint32_t id : {StaticEventID::OnUIOpen, StaticEventID::OnUIClose, StaticEventID::OnKeyBack}) {
        EventManager::Instance().Subscribe(this, id);
    }
    g_OnHook = [this](const std::string& hook) {
        // "abled" matches the parts' "Enabled" and "Disabled" but not a form's "Enable" or
        // "Disable", so "Bag.Disable" is kept and "Part.Disabled" is not. A hook left out here can
        // still set off the pending action below.
        if (!hook.ends_with("Update") && !hook.ends_with("abled")) {
            m_Hooks.push_back(hook);
        }
        if (hook == pendingHook) {
            // The name is cleared and the action moved out before it runs, because the action may
            // cause the same hook again or arm another with Once. Clearing afterwards would run an
            // empty function or wipe the new name.
            pendingHook.clear();
            std::exchange(m_PendingAction, nullptr)();
        }
    };
}

void FormsTest::TearDown() {
    // The global lambda captures this fixture and would outlive it. With it gone, Tell drops
    // whatever is reported during the rest of the teardown.
    g_OnHook = nullptr;
    UITest::TearDown();
}

bool FormsTest::OnEvent(uint32_t eventId, EventContextBase* context) {
    // An event without a context has no form, so its record starts with the dot, as in
    // ".OnKeyBack". One with a context is read as carrying a FormBase pointer; subscribing to an
    // event with another payload would break this cast.
    Tell(context ? EventContext<FormBase*>::From(context).arg->uiName() : "",
         EnumeratorName(static_cast<decltype(StaticEventID::OnUIOpen)>(eventId)));
    return true;
}

// Publishes the template under the form's name before the form is made. Layer and type are written
// by their enum names, for example "layerType": "Pop".
ProbeForm& FormsTest::AddForm(const std::string& name, UILayer layer, UIType type, std::string_view components,
                              std::string_view children) {
    const std::string settings = fmt::format(R"("layerType": "{}", "uiType": "{}")", EnumName(layer), EnumName(type));
    PublishForm(name, FormTemplate(settings, components, children));
    return MakeForm(name);
}

ProbeForm& FormsTest::MakeForm(const std::string& name) {
    // Each form has its own allocation, so references handed out earlier stay valid when the
    // vector grows. They end with DestroyForm or with the fixture.
    ProbeForm& form = *m_Forms.emplace_back(std::make_unique<ProbeForm>());
    form.name = name;
    return form;
}

std::string FormsTest::Part(int waits) {
    // Doubled braces are literal ones to fmt: Part(3) ends in "waits": 3}]} after formatting. The
    // object's name "Part" is also the prefix of its hooks.
    return fmt::format(R"({{"name": "Part", "components": [{{"$type": "ProbePart", "waits": {}}}]}})", waits);
}

// Holds one action at a time; a second call before the hook is told replaces the first. The name
// must match in full, prefix included.
void FormsTest::Once(std::string hook, std::function<void()> action) {
    pendingHook = std::move(hook);
    m_PendingAction = std::move(action);
}

namespace {

BaseCameraType BaseCamera() {
    return CameraStackManager::Instance().GetCurBaseCameraType();
}

TEST_F(FormsTest, OpeningAndClosingRunTheHooksInOrder) {
    ProbeForm& bag = AddForm("Bag", UILayer::Pop, UIType::Window, k_CloseAnimation, Part(0));
    bag.openCallback = [](FormBase&) { Tell("Bag", "Opened"); };
    bag.closeCallback = [](FormBase&) { Tell("Bag", "Closed"); };
    bag.Open(7);
    // With a wait of 0 the first poll already answers ready, so the whole opening fits into Open.
    // The form wakes only after its part is ready, and the part is shown after the open callback.
    EXPECT_THAT(TakeHooks(), ElementsAre("Part.BeginPreShow", "Part.Poll", "Bag.Awake", "Bag.Enable", "Part.SetLayer",
                                         "Bag.Refresh", "Bag.OnUIOpen", "Bag.Opened", "Part.Show"));
    EXPECT_EQ(bag.formMono->transform()->parent(), ui.GetLayerRoot(UILayer::Pop));
    EXPECT_EQ(bag.formMono->canvas()->sortingLayerName(), "Pop");
    EXPECT_EQ(bag.formMono->rectTransform()->rect().size(), ui.CanvasRectTransform()->rect().size());

    // Opening a form that is already open takes the new argument and refreshes it, without Awake,
    // Enable or a second walk over the parts.
    bag.Open(8);
    EXPECT_THAT(TakeHooks(), ElementsAre("Bag.Refresh", "Bag.OnUIOpen"));
    EXPECT_EQ(bag.args(), 8);

    bag.Close();
    // Close only hides the parts at once. The rest waits for the closing animation of 0.1 seconds,
    // and 0.2 seconds are run to get past it.
    EXPECT_THAT(TakeHooks(), ElementsAre("Part.Hide"));
    RunSeconds(2 * k_CloseSeconds);
    EXPECT_THAT(TakeHooks(), ElementsAre("Bag.Disable", "Bag.Destroy", "Part.Release", "Bag.Closed", "Bag.OnUIClose"));
    // A finished close drops the instance, the close callback and the argument, so nothing of them
    // carries over to the next open.
    EXPECT_FALSE(bag.formMono);
    EXPECT_FALSE(bag.closeCallback);
    EXPECT_EQ(bag.args(), 0);
}

TEST_F(FormsTest, FormWaitsForItsPartsAndOpensOnce) {
    // The part counts 3, 2, 1 and answers not ready, then 0 and answers ready: the fourth poll.
    // One poll within Open and one in each frame make that the third frame.
    ProbeForm& bag = AddForm("Bag", UILayer::Pop, UIType::Window, {}, Part(3));
    bag.Open();
    // The second Open comes while the first still waits for the part, and must not lead to a
    // second OnUIOpen.
    bag.Open();
    RunFrames(2);
    EXPECT_FALSE(bag.formMono->sceneObject()->activeSelf());
    RunFrames();
    EXPECT_TRUE(bag.IsActive());
    EXPECT_EQ(std::ranges::count(TakeHooks(), "Bag.OnUIOpen"), 1);
}

TEST_F(FormsTest, FormThatIsClosedWhileLoadingNeverShows) {
    ProbeForm& bag = AddForm("Bag", UILayer::Pop, UIType::Window, {}, Part(1));
    bag.isAsync = true;
    bag.Open();
    bag.Close();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(bag.formMono); }));
    RunFrames(2);
    // The load is not cut off by Close: the instance is made and polled until ready (counts 1,
    // then 0), and only then released. No "Bag" hook appears, since the form itself was not woken.
    EXPECT_THAT(TakeHooks(), ElementsAre("Part.BeginPreShow", "Part.Poll", "Part.Poll", "Part.Release"));
    EXPECT_FALSE(bag.formMono);
}

TEST_F(FormsTest, OpenDuringACloseWaitsAndLosesItsLayer) {
    ProbeForm& bag = AddForm("Bag", UILayer::Pop, UIType::Window, k_CloseAnimation);
    bag.Open(1, UILayer::Guide);
    EXPECT_EQ(bag.formMono->canvas()->sortingLayerName(), "Guide");
    bag.Close();
    // An Open during the closing animation is put off until the close ends. The later call
    // replaces the earlier one, so 3 arrives and 2 is lost, while the argument stays 1 until then.
    // The layer asked for is not kept, and the form returns to "Pop" from its template.
    bag.Open(2, UILayer::SDK);
    bag.Open(3, UILayer::SDK);
    EXPECT_EQ(bag.args(), 1);
    RunSeconds(2 * k_CloseSeconds);
    EXPECT_TRUE(ui.IsTop(bag));
    EXPECT_EQ(bag.args(), 3);
    EXPECT_EQ(bag.formMono->canvas()->sortingLayerName(), "Pop");
}

TEST_F(FormsTest, FormsOfALayerAreSortedInStepsAboveWhatTheScenePlaced) {
    // The placed objects have to be in the layer before Create runs, hence the release first.
    ui.Release();
    for (int i = 0; i < 2; ++i) {
        RectangleTransform::Create("Placed", Scene::Find("CanvasLayer/Pop")->transform());
    }
    ui.Create();
    ProbeForm& first = AddForm("First", UILayer::Pop, UIType::Window);
    ProbeForm& second = AddForm("Second", UILayer::Pop, UIType::Window);
    first.Open();
    second.Open();
    // Forms stand 20 apart. Two placed objects put the first form at 2 * 20 = 40 and the next at
    // 60.
    EXPECT_THAT((std::array{first.order(), second.order()}), ElementsAre(40, 60));
    first.Open();
    // Reopening First moves it to the top and numbers the open forms afresh from 0, so Second gets
    // 0 and First 20.
    EXPECT_THAT((std::array{first.order(), second.order()}), ElementsAre(20, 0));
    EXPECT_THAT(ui.GetFullStack(), ElementsAre(&second, &first));
    second.Close();
    EXPECT_EQ(first.order(), 0);
}

TEST_F(FormsTest, FullScreenFormCoversTheOthersAndBringsThemBack) {
    ProbeForm& main = AddForm("UIMainForm", UILayer::HUD, UIType::FullScreen_Alpha);
    ProbeForm& higher = AddForm("Higher", UILayer::Guide, UIType::FullScreen_Alpha);
    ProbeForm& window = AddForm("Window", UILayer::Pop, UIType::Window);
    ProbeForm& tip = AddForm("Tip", UILayer::Pop, UIType::Standalone);
    ProbeForm& shop = AddForm("Shop", UILayer::Normal, UIType::FullScreen);
    const auto showsLabels = [&] { return (ui.uiCamera->cullingMask & LayerUtil::LayerMask_HUDUI) != 0; };
    for (ProbeForm* form : {&main, &higher, &window, &tip}) {
        form->Open();
    }
    // Tip was opened last, yet Window counts as the top: a Standalone form is passed over.
    EXPECT_TRUE(ui.IsTop(window));
    EXPECT_EQ(BaseCamera(), BaseCameraType::MainCamera);

    shop.Open();
    // A FullScreen form takes the covered forms off the stack and leaves the Standalone one shown.
    // It also swaps the world's camera for the empty one, which the FullScreen_Alpha forms above
    // did not do.
    EXPECT_THAT(ui.GetFullStack(), ElementsAre(&tip, &shop));
    EXPECT_FALSE(main.IsActive());
    EXPECT_TRUE(tip.IsActive());
    EXPECT_EQ(BaseCamera(), BaseCameraType::EmptyCamera);
    EXPECT_FALSE(showsLabels());

    shop.Close();
    EXPECT_TRUE(main.formMono->sceneObject()->activeSelf());
    EXPECT_EQ(BaseCamera(), BaseCameraType::MainCamera);
    EXPECT_TRUE(showsLabels());

    // It was closed by `shop` while not on top, which must leave no mark on this close.
    higher.Open();
    higher.Close();
    EXPECT_TRUE(main.IsActive());

    // Reported through isMainUI, this marks the form that BackToMain has to bring back from under
    // Shop and Window.
    main.isMain = true;
    shop.Open();
    window.Open();
    ui.BackToMain();
    EXPECT_TRUE(ui.IsTop(main) && main.IsActive());
}

TEST_F(FormsTest, CachedInstanceIsUsedAgainUntilTheSweepOrItsDestruction) {
    ProbeForm& bag = AddForm("Bag", UILayer::Pop, UIType::Window);
    bag.isCached = true;
    bag.Open();
    const Ref<UIFormMono> first = bag.formMono;
    bag.Close();
    RunFrames();
    bag.Open();
    // A sweep while the form is open must leave the instance alone, although it came from the
    // cache.
    GCObjectManager::DoFullGC();
    RunFrames();
    EXPECT_TRUE(first && first == bag.formMono);

    bag.Close();
    // Closed and cached, the instance is now free to be swept. The Ref does not keep it alive and
    // turns false once it is destroyed.
    GCObjectManager::DoFullGC();
    RunFrames();
    EXPECT_FALSE(first);

    bag.Open();
    bag.Close();
    // The form still points to its cached instance when that is destroyed from outside, so the
    // next Open has to notice and load another.
    bag.formMono->sceneObject()->DestroyImmediately();
    bag.Open();
    EXPECT_TRUE(bag.IsActive());
}

TEST_F(FormsTest, DestroyedFormsLeaveTheManagerWhereverTheyWere) {
    ProbeForm& shown = AddForm("Bag", UILayer::Pop, UIType::Window);
    ProbeForm& cached = AddForm("Shop", UILayer::Pop, UIType::Window);
    cached.isCached = true;
    cached.Open();
    cached.Close();
    shown.Open();
    const Ref<UIFormMono> instance = shown.formMono;
    const Ref<SceneObject> screen = Show(FormTemplate(R"("layerType": "Loading", "uiType": "Standalone")"));
    ProbeForm& loading = AddForm("UILoadingForm", UILayer::HUD, UIType::Window);
    ui.SetLoadingScreenSource([screen] { return screen; });
    ui.SetUIFormInfo(screen, loading);
    loading.Open();
    ProbeForm& pending = AddForm("Mail", UILayer::Pop, UIType::Window);
    pending.isAsync = true;
    pending.Open();

    // The four forms are destroyed while open, cached, on the loading screen and in the middle of
    // a load. Their references dangle from here on; only the Ref to the instance may still be
    // asked.
    for (const ProbeForm* form : {&shown, &cached, &loading, &pending}) {
        DestroyForm(*form);
    }
    RunFrames();
    EXPECT_FALSE(instance);
    EXPECT_TRUE(ui.GetFullStack().empty());
    EXPECT_EQ(ui.LoadingCount(), 0);
    // The sweep has to cope with a cached instance whose form no longer exists.
    GCObjectManager::DoFullGC();
    // The same name as the form destroyed while loading: that unfinished load must not block a new
    // logic object.
    ProbeForm& next = MakeForm("Mail");
    next.Open();
    EXPECT_TRUE(next.IsActive());
    ui.Release();
}

TEST_F(FormsTest, FormWhoseLoadFailedOpensOnceItsTemplateIsThere) {
    ProbeForm& bag = AddForm("Bag", UILayer::Pop, UIType::Window);
    // An empty address list makes the load fail with a logged error instead of an exception. The
    // form must not stay marked as loading, or the Open after LoadAddresses would do nothing.
    ui.InitUIAddress(R"({"all": []})");
    bag.Open();
    EXPECT_THAT(console.TakeErrors(), Contains(testing::HasSubstr("Can not Load ")));
    LoadAddresses();
    bag.Open();
    EXPECT_TRUE(bag.IsActive());
}

TEST_F(FormsTest, TemplateWithoutAFormComponentFailsAndItsInstanceStaysHidden) {
    PublishForm("Bare", R"({"components": [{"$type": "Canvas"}]})");
    // The instance already exists when the missing UIFormMono is noticed, so it is left under the
    // root canvas and must at least be inactive.
    EXPECT_THROW(MakeForm("Bare").Open(), NullReferenceError);
    const Ref<Transform> instance = ui.RootCanvasTransform->Find("Bare");
    ASSERT_TRUE(instance);
    EXPECT_FALSE(instance->sceneObject()->activeSelf());
}

TEST_F(FormsTest, FormDestroyedWhileItsNewInstanceIsHiddenGoesNoFurther) {
    ProbeForm& bag = AddForm("Bag", UILayer::Pop, UIType::Window, {}, Part(0));
    bag.isAsync = true;
    bag.Open();
    // A new instance is hidden before its parts are prepared, which is when this hook is told.
    // With the form gone by then, neither BeginPreShow nor a poll may follow, only the release.
    Once("Part.Disabled", [&] { DestroyForm(bag); });
    EXPECT_TRUE(WaitForLoads());
    EXPECT_THAT(TakeHooks(), ElementsAre("Part.Release"));
}

TEST_F(FormsTest, FormWhoseNewInstanceIsDestroyedWhileHiddenLoadsAnewAtItsNextOpen) {
    ProbeForm& bag = AddForm("Bag", UILayer::Pop, UIType::Window, {}, Part(0));
    bag.isAsync = true;
    bag.Open();
    Once("Part.Disabled", [&] { ui.RootCanvasTransform->Find("Bag")->sceneObject()->DestroyImmediately(); });
    // The name is emptied just before the action runs, so this waits for the instance to be made
    // and hidden.
    ASSERT_TRUE(RunUntil([&] { return pendingHook.empty(); }));
    // The load that lost its instance must be counted out, or the next Open would take it for one
    // still running.
    ASSERT_EQ(ui.LoadingCount(), 0);
    bag.Open();
    EXPECT_TRUE(WaitForLoads());
    EXPECT_TRUE(bag.IsActive());
}

TEST_F(FormsTest, LoadingFormShowsTheLoadingScreenAndKeepsIt) {
    const Ref<SceneObject> screen = Show(FormTemplate(R"("layerType": "Loading", "uiType": "Standalone")"));
    ProbeForm& loading = AddForm("UILoadingForm", UILayer::HUD, UIType::Window);
    ui.SetLoadingScreenSource([screen] { return screen; });
    ui.SetUIFormInfo(screen, loading);
    loading.Open();
    // The template published for the form says HUD, the screen's own settings say Loading. The
    // screen is used as the instance, so its layer decides.
    EXPECT_EQ(screen->transform()->parent(), ui.GetLayerRoot(UILayer::Loading));
    loading.Close();
    RunFrames();
    EXPECT_FALSE(screen->activeSelf());
}

TEST_F(FormsTest, BackdropCameraDrawsWhileAnyBackdropIsShown) {
    Publish("Stage.template.json",
            R"({"components": [{"$type": "UIBackground3D"}], "children": [{"components": [{"$type": "Camera"}]}]})");
    const AssetRef<Asset> stage = LoadNow("Stage");
    const auto show = [&] {
        // The callback answers every load request with the same stage, whatever its arguments.
        return Show(FormTemplate(R"("backgroundPrefab": "Stage")"), [&](auto&&...) { return stage; });
    };
    const Ref<SceneObject> first = show();
    const Ref<SceneObject> second = show();
    const Ref<UIBackground3D> backdrop = second->GetComponent<UIFormMono>()->background3D();
    RunFrames();
    // Two backdrops share the base camera. Hiding one must not give it back while the other is
    // still shown.
    first->SetActive(false);
    EXPECT_EQ(BaseCamera(), BaseCameraType::UIModelCamera);
    second->Destroy();
    RunFrames(2);
    EXPECT_EQ(BaseCamera(), BaseCameraType::MainCamera);
    EXPECT_FALSE(backdrop);
}

TEST_F(FormsTest, AddressesIgnoreTheFolderAndRefuseDuplicates) {
    EXPECT_THROW(ui.InitUIAddress(R"({"all": [{"key": "A", "value": "x"}, {"key": "A", "value": "y"}]})"), Error);
    // The duplicate throws only when it is reached, so the first entry for "A" is already in and
    // keeps its value "x". The folder "UI/" is cut off before the lookup, and an unknown key gives
    // an empty string.
    EXPECT_EQ(GetUIAASKey("UI/A"), "x");
    EXPECT_EQ(GetUIAASKey("B"), "");
    // The qualified call goes past the probe's override, which returns the name field, to the
    // default that gives the class name.
    EXPECT_EQ(ProbeForm::Instance().UIFormLogic::uiName(), "ProbeForm");
}

TEST_F(FormsTest, EscapeIsAnnounced) {
    Input::InjectKeystroke({Key::Escape});
    RunFrames(2);
    EXPECT_THAT(TakeHooks(), ElementsAre(".OnKeyBack"));
}

} // namespace
} // namespace orrin::test
