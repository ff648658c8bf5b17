/*
 * Opens and closes a form while something else interferes from inside a hook, and checks after
 * each disturbance that the form can still be opened and closed normally. A test arms a move with
 * Once, runs OpenAndClose so that the hook is met, and then calls ExpectTheFormStillWorks. The
 * same three forms serve all rounds of a test, so each round has to leave only Main open for the
 * next.
 */
#include "FormsTest.h"
#include "core/loop/GCObjectManager.h"
#include "engine/anim/Tween.h"

namespace orrin::test {
namespace {

// One interference and the name it has in a failure's trace. It gets Bag as form and the covering
// form as other, and may ignore either.
struct Move {
    std::string_view name;
    std::function<void(ProbeForm& form, ProbeForm& other)> make;
};

const Move k_Moves[] = {
    {"open", [](ProbeForm& form, ProbeForm&) { form.Open(); }},
    {"close", [](ProbeForm& form, ProbeForm&) { form.Close(); }},
    {"close at once", [](ProbeForm& form, ProbeForm&) { form.Close(true); }},
    {"close, open", [](ProbeForm& form, ProbeForm&) { form.Close(), form.Open(); }},
    {"close at once, open", [](ProbeForm& form, ProbeForm&) { form.Close(true), form.Open(); }},
    {"open, close", [](ProbeForm& form, ProbeForm&) { form.Open(), form.Close(); }},
    {"close, animate", [](ProbeForm& form, ProbeForm&) { form.Close(), form.PlayAnimation("Wave", [](auto&) {}); }},
    {"cover", [](ProbeForm&, ProbeForm& other) { other.Open(); }},
    {"close, cover", [](ProbeForm& form, ProbeForm& other) { form.Close(), other.Open(); }},
    {"cover, uncover", [](ProbeForm&, ProbeForm& other) { other.Open(), other.Close(true); }},
    {"sweep", [](ProbeForm&, ProbeForm&) { GCObjectManager::DoFullGC(); }},
};

// "Bag.Loading" and "Bag.Closing" are told by OpenAndClose, not by the form: they stand for the
// moments right after Open and Close have returned. Each name listed must be met in one
// OpenAndClose for each Kind, or the check for an empty pendingHook fails.
constexpr std::string_view k_Hooks[] = {
    "Part.Enabled", "Part.Disabled", "Part.BeginPreShow", "Part.Poll",     "Main.Disable", "Bag.Awake",
    "Bag.Enable",   "Part.SetLayer", "Bag.Refresh",       "Bag.OnUIOpen",  "Bag.Opened",   "Part.Show",
    "Bag.Update",   "Bag.Loading",   "Bag.Closing",       "Part.Hide",     "Bag.Disable",  "Main.Enable",
    "Bag.Destroy",  "Part.Release",  "Bag.Closed",        "Bag.OnUIClose",
};

/// Whether the form is cached, whether it loads asynchronously, and how long its part makes it wait.
using Kind = std::tuple<bool, bool, int>;

class ReentrancyTest : public FormsTest, public testing::WithParamInterface<Kind> {
protected:
    // The forms are members and exist before this body runs. The flags must be set before Bag is
    // first opened, as they decide how it loads.
    ReentrancyTest() {
        bag.isCached = std::get<0>(GetParam());
        bag.isAsync = std::get<1>(GetParam());
        bag.openCallback = [](FormBase&) { Tell("Bag", "Opened"); };
        main.Open();
    }

    void Settle() {
        // The first round lets a load and the close animation end (0.15 seconds against 0.1). An
        // open put off by that close starts a new load, which the second round waits for.
        for (int round = 0; round < 2; ++round) {
            EXPECT_TRUE(WaitForLoads());
            RunSeconds(1.5f * k_CloseSeconds);
        }
    }

    void OpenAndClose() {
        // Set again for each run, because a finished close drops the callback. The open callback
        // is set once, in the constructor.
        bag.closeCallback = [](FormBase&) { Tell("Bag", "Closed"); };
        bag.Open();
        Tell("Bag", "Loading");
        Settle();
        bag.Close();
        Tell("Bag", "Closing");
        Settle();
    }

    // The fatal checks end only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void ExpectTheFormStillWorks() {
        ASSERT_FALSE(bag.isClosing);
        // Bag may be open or closed after a move, but must not stand in the stack twice.
        ASSERT_EQ(std::ranges::count(ui.GetFullStack(), &bag), ui.IsOpen(bag) ? 1 : 0);
        other.Close(true);
        bag.Open();
        Settle();
        ASSERT_TRUE(ui.IsTop(bag) && bag.IsActive() && bag.formMono->isActiveAndEnabled());
        // A second child would be an instance left behind by an interrupted load or close.
        ASSERT_EQ(ui.GetLayerRoot(UILayer::Normal)->childCount(), 1);
        bag.Close();
        Settle();
        ASSERT_THAT(ui.GetFullStack(), testing::ElementsAre(&main));
        ASSERT_TRUE(main.IsActive() && !bag.IsActive());
    }

    ProbeForm& main = AddForm("Main", UILayer::HUD, UIType::FullScreen_Alpha);
    ProbeForm& other = AddForm("Other", UILayer::Pop, UIType::FullScreen);
    ProbeForm& bag =
        AddForm("Bag", UILayer::Normal, UIType::FullScreen, k_CloseAnimation, Part(std::get<2>(GetParam())));
};

TEST_P(ReentrancyTest, NoMoveFromAnyHookLeavesAFormThatCannotOpen) {
    for (const std::string_view hook : k_Hooks) {
        for (const Move& move : k_Moves) {
            SCOPED_TRACE(fmt::format("{} in {}", move.name, hook));
            // The lambda refers to the loop's variables, so the hook must be told within this
            // round.
            Once(std::string(hook), [&] { move.make(bag, other); });
            OpenAndClose();
            ASSERT_EQ(pendingHook, "");
            ASSERT_NO_FATAL_FAILURE(ExpectTheFormStillWorks());
        }
    }
}

TEST_P(ReentrancyTest, LeavingTheGameStageAtAnyPointLeavesAFormThatOpensInTheNext) {
    // The stage is left during a load, after a close during that load, with an open waiting for a
    // close, and with a hook armed that opens forms when Bag is destroyed.
    const std::function<void()> approaches[] = {
        [&] { bag.Open(); },
        [&] { bag.Open(), bag.Close(); },
        [&] { bag.Open(), Settle(), bag.Close(), bag.Open(); },
        [&] { bag.Open(), Settle(), Once("Bag.Destroy", [&] { bag.Open(), main.Close(), other.Open(); }); },
    };
    for (const std::function<void()>& approach : approaches) {
        approach();
        // Running animations are stopped without reaching their end, so a close in progress cannot
        // count on its animation to finish it.
        Tween::KillAll();
        ui.Release();
        assets.Release();
        RunFrames();
        // Between Release and Create an open has to be refused with an exception, and the refusal
        // must not spoil the opens that follow.
        EXPECT_THROW(bag.Open(), InvalidOperationError);
        assets.Create();
        LoadAddresses();
        ui.Create();
        // ExpectTheFormStillWorks needs Main at the bottom of the stack, and the release has taken
        // it away.
        main.Open();
        ASSERT_NO_FATAL_FAILURE(ExpectTheFormStillWorks());
    }
}

TEST_P(ReentrancyTest, CloseEndsEvenIfTheGameHidesOrDestroysTheInstance) {
    const Ref<SceneObject> layer = ui.GetLayerRoot(UILayer::Normal)->sceneObject();
    const std::function<void()> interruptions[] = {
        [&] { ui.DoVisible(&bag, false); },
        [&] { layer->SetActive(false); },
        [&] { bag.formMono->sceneObject()->Destroy(); },
    };
    for (const std::function<void()>& interrupt : interruptions) {
        // Runs right after Close has returned, while the closing animation is under way. Hiding or
        // destroying the instance takes the animation's target away, yet the close must still end.
        Once("Bag.Closing", interrupt);
        OpenAndClose();
        // Undoes the second interruption; under an inactive layer Bag could not become active.
        layer->SetActive(true);
        ASSERT_NO_FATAL_FAILURE(ExpectTheFormStillWorks());
    }
}

// Gives 2 * 2 * 2 = 8 kinds. A wait of 2 spreads the opening over several frames, while 0 lets it
// pass at the first poll.
INSTANTIATE_TEST_SUITE_P(Forms, ReentrancyTest,
                         testing::Combine(testing::Bool(), testing::Bool(), testing::Values(0, 2)));

TEST_F(FormsTest, AnimationsEndMayCloseTheForm) {
    ProbeForm& bag = AddForm("Bag", UILayer::Pop, UIType::Window, k_CloseAnimation);
    bag.Open();
    // The template has only a clip called "Close", so there is nothing to play for "Wave"; the
    // callback must run all the same.
    bag.PlayAnimation("Wave", [](FormBase& form) { form.Close(); });
    RunSeconds(2 * k_CloseSeconds);
    EXPECT_FALSE(bag.isClosing || bag.IsActive());
}

TEST_F(FormsTest, FormReopenedByItsCloseCallbackKeepsItsArgument) {
    ProbeForm& bag = AddForm("Bag", UILayer::Pop, UIType::Window);
    bag.Open(1);
    // Without an animation the close ends within Close and calls this at its end. The argument has
    // to be reset before the callback, or the 2 would be lost.
    bag.closeCallback = [&](FormBase&) { bag.Open(2); };
    bag.Close();
    EXPECT_EQ(bag.args(), 2);
}

TEST_F(FormsTest, PartThatOpensAnotherFormDoesNotCutTheWalkShort) {
    ProbeForm& bag = AddForm("Bag", UILayer::Pop, UIType::Window, {}, Part(0) + "," + Part(0));
    ProbeForm& tip = AddForm("Tip", UILayer::Pop, UIType::Standalone);
    // The action runs at the first of the two parts, in the middle of the walk over them. Opening
    // Tip starts a walk of its own, which must not disturb the outer one.
    Once("Part.Show", [&] { tip.Open(); });
    bag.Open();
    EXPECT_EQ(std::ranges::count(TakeHooks(), "Part.Show"), 2);
}

} // namespace
} // namespace orrin::test
